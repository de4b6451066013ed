// The names assistive technology reads for the controls of every window: the main window
// with its pages (the transfer page's administrator box and service controls included), the
// copy dialog and the service data window. Each name is what the user reads beside the
// control, never its value; no two buttons of one window and no two controls of one page
// share one.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "dialogs/window_copy.h"
#include "dialogs/window_secret.h"
#include "link_fakes.h"
#include "main_with_codes.h"
#include "model/module1.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/text_field.h"
#include "transfer/access_codes.h"

namespace {

QString qs(const char* text) { return QString::fromLatin1(text); }

// What assistive technology reads as the control's name.
QString readName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// The window's check boxes, radio buttons and push buttons, shown or hidden (the buttons
// Qt makes inside its own widgets, such as a table's corner button, are not the form's).
std::vector<QAbstractButton*> buttonsOf(QWidget* window)
{
    std::vector<QAbstractButton*> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            out.push_back(b);
    return out;
}

// The control's form name; for a control made without one, its kind, text and place.
std::string describe(QAbstractButton* b)
{
    if (!b->objectName().isEmpty())
        return b->objectName().toStdString();
    const QPoint at = b->mapTo(b->window(), QPoint(0, 0));
    return std::string(b->metaObject()->className()) + " \"" + b->text().toStdString() + "\" at (" +
           std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

// The page's controls that take input: text fields, lists and popups, shown or hidden (the
// views and editors Qt makes inside its own widgets are not the form's).
std::vector<QWidget*> inputsOf(QWidget* page)
{
    std::vector<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (dynamic_cast<toolkit::PopupMenu*>(w) || dynamic_cast<toolkit::TextField*>(w) ||
            dynamic_cast<toolkit::ListBox*>(w))
            out.push_back(w);
    return out;
}

// What the control shows as its value: a popup's selected row, a field's text, the cells of
// a list's selected row.
std::vector<QString> valuesOf(QWidget* control)
{
    if (auto* popup = dynamic_cast<toolkit::PopupMenu*>(control))
        return {popup->selectedText(), popup->currentText()};
    if (auto* field = dynamic_cast<toolkit::TextField*>(control))
        return {field->text()};
    std::vector<QString> cells;
    if (auto* list = dynamic_cast<toolkit::ListBox*>(control); list && list->isRow(list->selectedRow()))
        for (int c = 0; c < list->columnCount(); ++c)
            cells.push_back(list->cell(list->selectedRow(), c));
    return cells;
}

std::string describe(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return describe(b);
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return std::string(w->metaObject()->className()) + " at (" + std::to_string(at.x()) + ", " +
           std::to_string(at.y()) + ")";
}

// Every input control of the page has a name, never the value it shows, and no other input
// or button of the page reads alike (a screen reader says "Copy" and "COPY" the same way).
void checkInputsOf(const std::string& where, QWidget* page)
{
    SCOPED_TRACE(where);
    std::vector<QWidget*> controls = inputsOf(page);
    ASSERT_FALSE(controls.empty());
    const auto buttons = buttonsOf(page);
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    std::map<QString, std::string> byName;
    for (QWidget* c : controls) {
        const QString name = readName(c);
        if (name.trimmed().isEmpty()) {
            ADD_FAILURE() << describe(c) << " has no name";
            continue;
        }
        for (const QString& value : valuesOf(c))
            if (!value.trimmed().isEmpty() && name.simplified() == value.simplified())
                ADD_FAILURE() << describe(c) << " is named by its value \"" << value.toStdString() << "\"";
        const auto [it, added] = byName.emplace(name.simplified().toCaseFolded(), describe(c));
        if (!added)
            ADD_FAILURE() << describe(c) << " and " << it->second << " both read \"" << name.toStdString() << "\"";
    }
}

// A control and the name it is read by.
struct NamedInput {
    QWidget* control;
    const char* name;
};

void expectNames(const std::vector<NamedInput>& rows)
{
    for (const NamedInput& r : rows)
        EXPECT_EQ(readName(r.control).toStdString(), r.name) << describe(r.control);
}

class AccessibleNames : public support::MainWithAccessCodes {
protected:
    // The administrator box, then the service login and the service data window.
    void showAdministratorBox() { main->Canvas1_DoubleClick(0, 0); }
    WindowSecret* loginAsServiceAndOpenData()
    {
        main->Ctn_Trn1->Tf_TransPassword->setText(qs("4321"));
        main->Ctn_Trn1->Btn_TransLogin->click();
        main->Ctn_Trn1->Btn_TransData->click();
        return WindowSecret::current();
    }
};

// Every check box, radio button and push button of a window, hidden ones too, has a name,
// and no two of one window have the same: the main window's pages are one window, so the
// page buttons of the preset and switch pages and the transfer page's two OPEN buttons
// must each tell themselves apart. Checked as the window opens, with the administrator box
// shown and after the service login, when the hidden service buttons have appeared.
TEST_F(AccessibleNames, EveryButtonOfEveryWindowHasANameOfItsOwn)
{
    auto check = [](const char* state, const char* windowName, QWidget* window) {
        SCOPED_TRACE(std::string(windowName) + ", " + state);
        std::map<QString, std::string> byName;
        for (QAbstractButton* b : buttonsOf(window)) {
            const QString name = readName(b);
            if (name.trimmed().isEmpty()) {
                ADD_FAILURE() << describe(b) << " has no name";
                continue;
            }
            const auto [it, added] = byName.emplace(name, describe(b));
            if (!added)
                ADD_FAILURE() << describe(b) << " and " << it->second << " are both named \""
                              << name.toStdString() << "\"";
        }
    };
    // The walk reaches the controls the rule is about, hidden or not.
    auto walks = [](QWidget* window, QAbstractButton* control) {
        const auto buttons = buttonsOf(window);
        return std::find(buttons.begin(), buttons.end(), control) != buttons.end();
    };
    WindowCopy& copy = WindowCopy::instance();
    Ctn_Trn& trn = *main->Ctn_Trn1;
    EXPECT_TRUE(walks(main.get(), main->Ctn_Pst1->Cbx_PstKeep));
    EXPECT_TRUE(walks(main.get(), trn.Btn_TransData));
    EXPECT_TRUE(walks(&copy, copy.Rb_Ttl));

    check("as opened", "main window", main.get());
    check("as opened", "copy dialog", &copy);
    showAdministratorBox();
    ASSERT_FALSE(trn.Rr_Trans5->isHidden());
    check("administrator box shown", "main window", main.get());
    WindowSecret* secret = loginAsServiceAndOpenData();
    ASSERT_NE(secret, nullptr);
    ASSERT_FALSE(trn.Btn_TransData->isHidden());
    check("after the service login", "main window", main.get());
    check("after the service login", "service data window", secret);
    EXPECT_TRUE(walks(secret, secret->Btn_SdApply));
}

// The names are the texts the user reads: a check box or radio button by the caption at
// its side, a button by its own caption, and a button whose caption another button of the
// window also reads by its caption with the title of its box.
TEST_F(AccessibleNames, EachControlIsNamedByTheTextsBesideIt)
{
    showAdministratorBox();
    WindowSecret* secret = loginAsServiceAndOpenData();
    ASSERT_NE(secret, nullptr);
    const Ctn_Pst& pst = *main->Ctn_Pst1;
    const Ctn_Sw& sw = *main->Ctn_Sw1;
    const Ctn_Trn& trn = *main->Ctn_Trn1;
    const WindowCopy& copy = WindowCopy::instance();
    struct Row {
        QAbstractButton* control;
        const char* name;
    };
    const Row rows[] = {
        {pst.Cbx_PstKeep, "Keep the current page"},
        {pst.Cbx_PstHldSw, "Display the HOLD switches"},
        {copy.Rb_All, "All"},
        {copy.Rb_Aud, "Audio"},
        {copy.Rb_Midi, "MIDI"},
        {copy.Rb_Ttl, "Title"},
        {trn.Btn_TransOpen, "OPEN (DATA IN)"},
        {trn.Btn_TransOpenF, "OPEN (FIRMWARE UPDATE)"},
        {pst.Btn_PstPgDw, "- (IA COMBINATION)"},
        {pst.Btn_PstPgUp, "+ (IA COMBINATION)"},
        {sw.Btn_SwPgDw, "- (PAGE TITLE / SWITCH TITLE)"},
        {sw.Btn_SwPgUp, "+ (PAGE TITLE / SWITCH TITLE)"},
        {trn.Btn_TransLoad, "LOAD"},
        {trn.Btn_TransData, "DATA"},
        {pst.Btn_PstRtCarry, "CARRY-OVER"},
        {copy.Btn_Cancel, "CANCEL"},
        {secret->Btn_SdApply, "Apply"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(readName(r.control).toStdString(), r.name) << describe(r.control);
}

}  // namespace

namespace {

// Every text field, list and popup of every page and window, hidden ones too, has a name
// that is not its value and that no other control of its page reads. Checked as the window
// opens, after the service login (the service popups and the service data window), and in
// every state that changes the captions of a page: each pedal choice and message type of
// the preset page, each switch type, each row of the global MIDI settings. The popups
// show values that differ from each other and from their captions.
TEST_F(AccessibleNames, EveryInputOfEveryPageHasANameOfItsOwnThatIsNotItsValue)
{
    Ctn_Pst& pst = *main->Ctn_Pst1;
    Ctn_Sw& sw = *main->Ctn_Sw1;
    Ctn_Glb& glb = *main->Ctn_Glb1;
    auto checkPages = [&](const std::string& state) {
        checkInputsOf("preset page, " + state, &pst);
        checkInputsOf("songs page, " + state, main->Ctn_Ss1);
        checkInputsOf("switch page, " + state, &sw);
        checkInputsOf("global page, " + state, &glb);
        checkInputsOf("transfer page, " + state, main->Ctn_Trn1);
    };
    // The walk reaches every kind the rule is about, and the five pages hold every input of
    // the main window.
    size_t onPages = 0;
    for (QWidget* page : std::initializer_list<QWidget*>{&pst, main->Ctn_Ss1, &sw, &glb, main->Ctn_Trn1})
        onPages += inputsOf(page).size();
    EXPECT_EQ(inputsOf(main.get()).size(), onPages);
    const std::vector<QWidget*> walked = inputsOf(&pst);
    for (QWidget* c : std::initializer_list<QWidget*>{pst.Dcb_PstBpm, pst.Txf_PstPstTtl, pst.Lbx_PstMidi})
        EXPECT_NE(std::find(walked.begin(), walked.end(), c), walked.end()) << describe(c);

    checkPages("as opened");
    checkInputsOf("copy dialog", &WindowCopy::instance());
    showAdministratorBox();
    WindowSecret* secret = loginAsServiceAndOpenData();
    ASSERT_NE(secret, nullptr);
    ASSERT_FALSE(main->Ctn_Trn1->Dcb_TransSerial1->isHidden());
    checkPages("after the service login");
    checkInputsOf("service data window", secret);

    for (int mode = pst.Dcb_PstXpdl1->valueRows() - 1; mode >= 0; --mode) {
        pst.Dcb_PstXpdl1->setSelectedRow(mode);
        for (int type = pst.Dcb_PstMidi1->valueRows() - 1; type >= 0; --type) {
            pst.Dcb_PstMidi1->setSelectedRow(type);
            checkInputsOf("preset page, pedal choice " + std::to_string(mode) + ", message type " +
                              std::to_string(type),
                          &pst);
        }
    }
    for (int type = sw.Dcb_SwProp2->valueRows() - 1; type >= 0; --type) {
        sw.Dcb_SwProp2->setSelectedRow(type);
        checkInputsOf("switch page, switch type " + std::to_string(type), &sw);
    }
    for (int row = glb.Lbx_GlbMidi->rowCount() - 1; row >= 0; --row) {
        glb.Lbx_GlbMidi->setSelectedRow(row);
        checkInputsOf("global page, MIDI row " + std::to_string(row), &glb);
    }
}

// The names are the captions the user reads beside or above each control, as every page
// shows them once the window has opened and the service login is done: the label of its
// row, the title over its list or the window's title, with the title of the box where the
// caption changes with the selection, and a place where one box shows a caption twice.
TEST_F(AccessibleNames, EachInputIsNamedByTheCaptionTheUserReadsBesideIt)
{
    showAdministratorBox();
    WindowSecret* secret = loginAsServiceAndOpenData();
    ASSERT_NE(secret, nullptr);
    Module1::CopyWhat = 0;
    WindowCopy& copy = WindowCopy::instance();
    copy.Event_Open();
    const Ctn_Pst& pst = *main->Ctn_Pst1;
    const Ctn_Ss& ss = *main->Ctn_Ss1;
    const Ctn_Sw& sw = *main->Ctn_Sw1;
    const Ctn_Glb& glb = *main->Ctn_Glb1;
    const Ctn_Trn& trn = *main->Ctn_Trn1;
    expectNames({
        // presets
        {pst.Lbx_PstPst, "PRESET LIST"},
        {pst.Txf_PstPstTtl, "Preset Title"},
        {pst.Dcb_PstBpm, "BPM"},
        {pst.Dcb_PstVol1, "Volume.A"},
        {pst.Dcb_PstVol2, "Volume.B"},
        {pst.Lbx_PstMidi, "MIDI"},
        {pst.Dcb_PstMidi1, "Msg. Type (MIDI)"},
        {pst.Dcb_PstMidi2, "Device (MIDI)"},
        {pst.Dcb_PstMidi3, "PC# (MIDI)"},
        {pst.Dcb_PstMidi4, "Null (MIDI)"},
        {pst.Dcb_PstXpdl1, "Select (XPDL)"},
        {pst.Dcb_PstXpdl2, "Null 2 (XPDL)"},
        {pst.Dcb_PstXpdl3, "Null 3 (XPDL)"},
        {pst.Dcb_PstXpdl4, "Null 4 (XPDL)"},
        {pst.Dcb_PstXpdl5, "Null 5 (XPDL)"},
        {pst.Dcb_PstXpdl6, "Null 6 (XPDL)"},
        // songs and setlists
        {ss.Lbx_SsSng, "Song List"},
        {ss.Lbx_SsPstInSng, "Presets In Song"},
        {ss.Lbx_SsAvPst, "Avaiable Presets"},
        {ss.Dcb_SngBpm, "Preset BPM In Song"},
        {ss.Txf_SsSngTtl, "Song Title"},
        {ss.Lbx_SsSet, "Setlists"},
        {ss.Lbx_SsSngInSet, "Songs In Setlist"},
        {ss.Lbx_SsAvSng, "Available Songs"},
        {ss.Txf_SsSetTtl, "Setlist Title"},
        // switches
        {sw.TxF_SwPgTtl, "PAGE TITLE"},
        {sw.Txf_SwSw01, "SWITCH TITLE # 1"},
        {sw.Txf_SwSw02, "SWITCH TITLE # 2"},
        {sw.Txf_SwSw03, "SWITCH TITLE # 3"},
        {sw.Txf_SwSw04, "SWITCH TITLE # 4"},
        {sw.Txf_SwSw05, "SWITCH TITLE # 5"},
        {sw.Txf_SwSw06, "SWITCH TITLE # 6"},
        {sw.Txf_SwSw07, "SWITCH TITLE # 7"},
        {sw.Txf_SwSw08, "SWITCH TITLE # 8"},
        {sw.Txf_SwSw09, "SWITCH TITLE # 9"},
        {sw.Txf_SwSw10, "SWITCH TITLE # 10"},
        {sw.Txf_SwSw11, "SWITCH TITLE # 11"},
        {sw.Txf_SwSw12, "SWITCH TITLE # 12"},
        {sw.Dcb_SwProp1, "Press (MAIN ATTRIBUTION)"},
        {sw.Dcb_SwProp2, "Type (MAIN ATTRIBUTION)"},
        {sw.Dcb_SwProp3, "LED Color (MAIN ATTRIBUTION)"},
        {sw.Dcb_SwProp4, "Preset# (MAIN ATTRIBUTION)"},
        {sw.Dcb_SwProp5, "Null 5 (MAIN ATTRIBUTION)"},
        {sw.Dcb_SwProp6, "Null 6 (MAIN ATTRIBUTION)"},
        {sw.Lbx_SwAud, "AUDIO"},
        {sw.Dcb_SwAud1, "Null 1 (AUDIO)"},
        {sw.Dcb_SwAud2, "Null 2 (AUDIO)"},
        {sw.Lbx_SwMidi, "MIDI"},
        {sw.Dcb_SwMidi1, "Msg. Type (MIDI)"},
        {sw.Dcb_SwMidi2, "Null 2 (MIDI)"},
        {sw.Dcb_SwMidi3, "Null 3 (MIDI)"},
        {sw.Dcb_SwMidi4, "Null 4 (MIDI)"},
        {sw.Dcb_SwMidi5, "Null 5 (MIDI)"},
        // global settings and their MIDI box
        {glb.Lbx_GlbMidi, "General Setting"},
        {glb.Dcb_GlbMidi1, "In Port (General Setting)"},
        {glb.Dcb_GlbMidi2, "In Channel (General Setting)"},
        {glb.Dcb_GlbMidi3, "Out/Thru (General Setting)"},
        {glb.Dcb_GlbMidi4, "Dup PC (General Setting)"},
        {glb.Dcb_GlbMidi5, "Null 5 (General Setting)"},
        {glb.Dcb_GlbMidi6, "Null 6 (General Setting)"},
        {glb.Lbx_GlbDev, "Device List"},
        {glb.Txf_GlbDevTtl, "Device Title"},
        {glb.Dcb_GlbDev1, "Port"},
        {glb.Dcb_GlbDev2, "Channel"},
        {glb.Dcb_GlbDev3, "PC# Offset"},
        {glb.Dcb_GlbDev4, "Max. Scroll PC#"},
        {glb.Lbx_GlbSys, "MIDI SysEx Messages"},
        {glb.Lbx_GlbAud, "AUDIO"},
        {glb.Dcb_GlbAud, "Clickless (AUDIO)"},
        {glb.Lbx_GlbOth, "OTHERS"},
        {glb.Dcb_GlbOth, "Operation Mode (OTHERS)"},
        // transfers and the administrator box
        {trn.Dcb_Dump1, "Dump Area"},
        {trn.Dcb_Dump2, "From"},
        {trn.Dcb_Dump3, "To"},
        {trn.Tf_TransPassword, "Password"},
        {trn.Dcb_TransSerial1, "Serial Number 1"},
        {trn.Dcb_TransSerial2, "Serial Number 2"},
        {trn.Dcb_TransSerial3, "Serial Number 3"},
        {trn.Dcb_TransSerial4, "Serial Number 4"},
        {trn.Dcb_TransPower1, "Power Ref 1"},
        {trn.Dcb_TransPower2, "Power Ref 2"},
        {trn.Dcb_TransData1, "Data Version"},
        {trn.Dcb_TransPower3, "Power Check"},
        // the copy dialog and the service data window
        {copy.Lbx_Copy, "Copy to Preset"},
        {secret->Dcb_SdArea, "Area 1"},
        {secret->Dcb_SdAddress, "Area2"},
        {secret->Dcb_SdData1, "Add"},
        {secret->Dcb_SdData2, "Data"},
        {secret->Lbx_ShowData, "Data Show"},
    });
    // The copy dialog's targets are read by the title of each opening.
    Module1::CopyWhat = 3;
    copy.Event_Open();
    EXPECT_EQ(readName(copy.Lbx_Copy).toStdString(), "Copy to Switch");
}

// A popup is read by its caption as the page shows it now, never by its selected row: the
// name stays while the row changes, and follows a caption that changes with the selection
// elsewhere. The pedal's "Device" and the MIDI message's "Device" stand in two boxes of one
// page and are told apart by their box titles; the global MIDI settings' row "Time Clock"
// leaves four captions "Null" in one box, each read with its place.
TEST_F(AccessibleNames, APopupFollowsItsCaptionAndNeverItsSelectedRow)
{
    Ctn_Pst& pst = *main->Ctn_Pst1;
    Ctn_Glb& glb = *main->Ctn_Glb1;
    ASSERT_GE(pst.Dcb_PstBpm->valueRows(), 3);
    for (int row : {2, 0, pst.Dcb_PstBpm->valueRows() - 1}) {
        pst.Dcb_PstBpm->setSelectedRow(row);
        ASSERT_EQ(pst.Dcb_PstBpm->selectedRow(), row);
        EXPECT_EQ(readName(pst.Dcb_PstBpm).toStdString(), "BPM") << "row " << row;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(pst.Dcb_PstBpm)->text(QAccessible::Value),
                  pst.Dcb_PstBpm->selectedText());
    }

    pst.Dcb_PstXpdl1->setSelectedRow(1);  // "Preset": the pedal's own settings
    ASSERT_EQ(pst.Lbl_PstXpdl2->text().toStdString(), "Device");
    ASSERT_EQ(pst.Lbl_PstMidi2->text().toStdString(), "Device");
    expectNames({
        {pst.Dcb_PstXpdl1, "Select (XPDL)"},       {pst.Dcb_PstXpdl2, "Device (XPDL)"},
        {pst.Dcb_PstXpdl3, "CC# (XPDL)"},          {pst.Dcb_PstXpdl4, "Max. Value (XPDL)"},
        {pst.Dcb_PstXpdl5, "Min. Value (XPDL)"},   {pst.Dcb_PstXpdl6, "Beg. Value (XPDL)"},
        {pst.Dcb_PstMidi2, "Device (MIDI)"},
    });

    glb.Lbx_GlbMidi->setSelectedRow(1);  // Time Clock
    expectNames({
        {glb.Dcb_GlbMidi1, "Send (General Setting)"},   {glb.Dcb_GlbMidi2, "Receive (General Setting)"},
        {glb.Dcb_GlbMidi3, "Null 3 (General Setting)"}, {glb.Dcb_GlbMidi4, "Null 4 (General Setting)"},
        {glb.Dcb_GlbMidi5, "Null 5 (General Setting)"}, {glb.Dcb_GlbMidi6, "Null 6 (General Setting)"},
    });
    glb.Lbx_GlbAud->setSelectedRow(1);
    EXPECT_EQ(readName(glb.Dcb_GlbAud).toStdString(), "Loop12 Rtn (AUDIO)");
}

}  // namespace
