// The names assistive technology reads for the check boxes, radio buttons and push buttons
// of every window: the main window with its pages (the transfer page's administrator box
// and service controls included), the copy dialog and the service data window. Each name is
// what the user reads beside the control, and no two controls of one window share one.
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
