// The skeleton every editing page stands on: the page area, its controls made from the
// page's form table, placed and parented, and filed by their form names.
//
// A page gives its form table and asks for each control by name:
//     Lbx_SsSng = makeList(entryOf("Lbx_SsSng"));
// The maker creates the control inside the box the entry names (made before it), places
// it at the entry's page coordinates, sets its font, text and colours from the entry's
// columns and files it under its name, so `control(name)` finds it. Events are wired by
// the page afterwards, each straight to its named handler.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/device_operation.h"
#include "model/main_hub.h"
#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/container.h"
#include "toolkit/form_controls.h"
#include "toolkit/form_table.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"

namespace toolkit {

class FormPage : public Container {
public:
    ~FormPage() override;

    // A control by its form name, nullptr for a name the page does not have.
    QWidget* control(const QString& name) const { return m_controls.control(name); }
    // The hint an entry gave its control, empty for none.
    QString helpOf(const QWidget* control) const { return m_help.value(control); }

protected:
    // A black page of the form's size named `objectName`, which takes no focus itself.
    FormPage(QWidget* parent, const char* objectName);

    RoundRect* makeFrame(const form::EntryBase& e);
    Oval* makeOval(const form::EntryBase& e);
    Label* makeLabel(const form::EntryBase& e);
    PushButton* makeButton(const form::EntryBase& e);
    // A popup showing the entry's text as its extra row (no stored value), or no row.
    PopupMenu* makePopup(const form::EntryBase& e);
    TextField* makeField(const form::EntryBase& e);
    ListBox* makeList(const form::EntryBase& e);
    Canvas* makeCanvas(const form::EntryBase& e);
    CheckBox* makeCheck(const form::EntryBase& e);
    // A repeating timer of the entry's period, named after the entry.
    Timer* makeTimer(const form::EntryBase& e);

    // The maker of a kind of control, for the pages' control lists:
    //     #define FORM_CONTROL(Kind, name) name = make<toolkit::Kind>(entryOf(#name));
    template <class Kind>
    Kind* make(const form::EntryBase& e)
    {
        if constexpr (std::is_same_v<Kind, RoundRect>)
            return makeFrame(e);
        else if constexpr (std::is_same_v<Kind, Oval>)
            return makeOval(e);
        else if constexpr (std::is_same_v<Kind, Label>)
            return makeLabel(e);
        else if constexpr (std::is_same_v<Kind, PushButton>)
            return makeButton(e);
        else if constexpr (std::is_same_v<Kind, PopupMenu>)
            return makePopup(e);
        else if constexpr (std::is_same_v<Kind, TextField>)
            return makeField(e);
        else if constexpr (std::is_same_v<Kind, ListBox>)
            return makeList(e);
        else if constexpr (std::is_same_v<Kind, Canvas>)
            return makeCanvas(e);
        else if constexpr (std::is_same_v<Kind, CheckBox>)
            return makeCheck(e);
        else
            return makeTimer(e);
    }

    // Fits the label's text into its box at the form's size at most.
    static void fitLabel(Label* label, const QString& text);

    // What every page does once CreateControls() has made every control and label:
    // names the controls for assistive technology from their labels, and refuses edits
    // while `operation` runs, whose end runs `showStored` so that every control shows the
    // stored value again (model::DeviceOperation).
    //
    // Each control whose entry names a caption label, a box title or words of its own gets
    // its name from those labels' texts (form::EntryBase). A popup is read by its labels as
    // they read at that moment, so a caption that changes with the selection names it anew.
    // Where two controls of the page read alike at a moment (two captions "Null" in one
    // box), each adds its place among the controls read with the same box title, column by
    // column from the left, each column from the top: "Null 3 (XPDL)".
    //
    // While `operation` runs, the page's text fields take no edit from the user
    // (TextField::refusesEdits). While it runs or any device operation holds the controller
    // (`hub`, for the whole window), the page's contextual menus show every entry disabled
    // (Control::refusesMenuChoices).
    void finishControls(model::DeviceOperation& operation, const model::MainHub& hub,
                        std::function<void()> showStored);

private:
    // The box an entry stands in (made before it), this page for none.
    QWidget* parentOf(const form::EntryBase& e);
    void place(QWidget* widget, Control* control, const form::EntryBase& e);

    // A control with the labels it is read with, and its place on the page.
    struct ReadWith {
        QWidget* control;
        std::string captionLabel;
        std::string boxTitle;
        std::string readAs;
        form::Rect rect;
    };
    // The name of m_readWith[index] as its labels read now.
    QString nameAsShown(size_t index) const;
    QString captionOf(const ReadWith& r) const;
    QString labelText(const std::string& labelName) const;
    void nameFromLabels();

    form::ControlMap m_controls;
    QHash<const QWidget*, QString> m_help;
    std::vector<ReadWith> m_readWith;
    const model::DeviceOperation* m_refusing = nullptr;
    const model::MainHub* m_hub = nullptr;
};

}  // namespace toolkit
