// Frames, shapes, text field, timer, prompt, fonts and event pump.
#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/container.h"
#include "toolkit/event_pump.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/form_controls.h"
#include "toolkit/fonts.h"
#include "toolkit/form_page.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A button and a check box the page base makes show their entry's caption in their
// entry's font, not in the application's.
TEST(ToolkitFormPage, AButtonAndACheckBoxShowTheCaptionAndFontOfTheirEntries)
{
    // The using-declarations bring the two factory methods into the public section, so the test
    // can call them on a Page directly.
    class Page : public toolkit::FormPage {
    public:
        Page() : FormPage(nullptr, "Page") {}
        using FormPage::makeButton;
        using FormPage::makeCheck;
    };
    Page page;
    // The font's size 15 and its first flag, true, come back below as pixel size 15 and bold, so
    // both parts of the entry's font must reach the widget.
    auto e = toolkit::form::entryAt<toolkit::form::EntryBase>("Ctl", {490, 450, 120, 20});
    e.text = "Keep";
    e.font = {toolkit::form::kSystem, 15, true, false};
    // The copy carries the same caption and font, so one set of expectations serves both widgets;
    // only the name differs.
    auto box = e;
    box.name = "Cbx";
    const QAbstractButton* made[] = {page.makeButton(e), page.makeCheck(box)};
    for (const QAbstractButton* w : made) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->text().toStdString(), "Keep");
        EXPECT_EQ(w->font().pixelSize(), 15);
        EXPECT_TRUE(w->font().bold());
    }
}

// Hides and disables only the outer frame and reads the state one and two levels down. This rests
// on Qt's rule that a child counts as visible or enabled only while its ancestors are, so it holds
// only if each control really is a child of its frame and not of the page.
TEST(ToolkitFrame, HidingOrDisablingARoundRectHidesOrDisablesItsControls)
{
    // The page lives on the stack and is the root of the tree; the controls made with new below
    // belong to their parents and go with it.
    toolkit::Container page(nullptr, 1160, 665);
    auto* frame = new toolkit::RoundRect(&page);
    frame->setPageGeometry(260, 265, 890, 166);
    auto* inner = new toolkit::RoundRect(frame);
    inner->setPageGeometry(270, 275, 200, 100);
    auto* popup = new toolkit::PopupMenu(frame);
    popup->setPageGeometry(432, 392, 100, 22);
    auto* label = new toolkit::Label(inner, QStringLiteral("Null"));
    label->setPageGeometry(280, 300, 60, 20);
    page.show();

    // The popup's parent is the outer frame at 260,265, so page position 432,392 gives 432 - 260 =
    // 172 and 392 - 265 = 127.
    EXPECT_EQ(popup->pos(), QPoint(172, 127));  // page coordinates less the frame's corner
    // The label's parent is the inner frame at 270,275: 280 - 270 = 10 and 300 - 275 = 25.
    // pagePos() goes the other way through both frames: 10 + 10 + 260 = 280 and 25 + 10 + 265 =
    // 300.
    EXPECT_EQ(label->pos(), QPoint(10, 25));     // through two frames
    EXPECT_EQ(label->pagePos(), QPoint(280, 300));

    // The page has been shown by now. Before that isVisible() would be false for every child, and
    // the checks after frame->show() would fail.
    frame->hide();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(label->isVisible());
    frame->show();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(label->isVisible());
    // Neither control is disabled itself, so enabling the frame again is enough to bring them
    // back.
    frame->setEnabled(false);
    EXPECT_FALSE(popup->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    frame->setEnabled(true);
    EXPECT_TRUE(popup->isEnabled());
}

// The click is sent to the label, while the handler sits on the frame around it. The count reaches
// 1 only if the label lets the press through to its parent, which is what makes a captioned frame
// work as a button over its whole area.
TEST(ToolkitFrame, PressOnACaptionReachesItsFrame)
{
    toolkit::RoundRect button;
    button.setGeometry(30, 20, 99, 30);
    auto* caption = new toolkit::Label(&button, QStringLiteral("<b>PRESET</b>"));
    caption->setPageGeometry(51, 25, 68, 20);
    int presses = 0;
    button.onMouseDown = [&](int, int) {
        ++presses;
        // False means the press is not kept, so no release is reported; the test counts presses
        // alone.
        return false;
    };
    button.show();
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);  // a stored "<b>" shows as typed
}

// The result of onMouseDown is the switch: true keeps the press and the release then calls
// onMouseUp, false ends the matter with the press. A control that needs onMouseUp must therefore
// return true from onMouseDown.
TEST(ToolkitShape, MouseDownResultDecidesWhetherTheReleaseIsReported)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // A new oval for each round, so no press kept in one round can affect the next.
        toolkit::Oval oval;
        oval.resize(40, 40);
        std::vector<std::string> events;
        oval.onMouseDown = [&](int, int) {
            events.push_back("down");
            return keep;
        };
        oval.onMouseUp = [&](int, int) { events.push_back("up"); };
        oval.show();
        QTest::mouseClick(&oval, Qt::LeftButton, {}, QPoint(20, 20));
        const std::vector<std::string> expected =
            keep ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{"down"};
        EXPECT_EQ(events, expected);
    }
}

// A right-click as the window system delivers it: the press, the menu request, the release.
void rightClick(QWidget* widget, const QPoint& pos)
{
    // The menu request is built by hand and goes out between press and release, at the same point
    // in widget and in global coordinates. sendEvent() is synchronous, so the control has dealt
    // with the request before the release arrives.
    QTest::mousePress(widget, Qt::RightButton, {}, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &request);
    QTest::mouseRelease(widget, Qt::RightButton, {}, pos);
}

// Picks the first entry of every menu shown.
class FirstEntryMenu : public toolkit::MenuRunner {
public:
    // The result points into the children of root, so it is good only as long as root is. Null,
    // given for a menu with no entries, means that nothing was chosen.
    const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint&) override
    {
        return root.count() > 0 ? &root.children().front() : nullptr;
    }
};

// Runs the four combinations of having a menu and keeping the press. The menu decides whether a
// right press is reported at all, so that an item is selected before the menu acts on it; keep has
// a say only for the left button.
TEST(ToolkitControl, RightPressSelectsBeforeTheMenuOnlyWhereThereIsAMenu)
{
    FirstEntryMenu runner;
    toolkit::setMenuRunner(&runner);
    for (const bool withMenu : {false, true}) {
        for (const bool keep : {false, true}) {
            SCOPED_TRACE(std::to_string(withMenu) + " " + std::to_string(keep));
            toolkit::Oval oval;
            oval.resize(40, 40);
            std::vector<std::string> events;
            oval.onMouseDown = [&](int x, int y) {
                events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
                return keep;
            };
            oval.onMouseUp = [&](int, int) { events.push_back("up"); };
            if (withMenu) {
                oval.onConstructContextualMenu = [&](toolkit::MenuItem& root, int, int) {
                    events.push_back("menu");
                    root.addRow(QStringLiteral("Set to Default"));
                    // The result does not hold the menu back: false here and true in the help line
                    // test below both lead to a menu that opens and acts.
                    return false;
                };
                // The handler is given the caption of the chosen entry, so the last event expected
                // is the text added to root above.
                oval.onContextualMenuAction = [&](const QString& text) {
                    events.push_back(text.toStdString());
                    return true;
                };
            }
            oval.show();
            rightClick(&oval, QPoint(12, 30));
            // A right press is never kept: its release reports nothing.
            const std::vector<std::string> expected =
                withMenu ? std::vector<std::string>{"down 12,30", "menu", "Set to Default"}
                         : std::vector<std::string>{};
            EXPECT_EQ(events, expected);
            // The left button is as it was.
            events.clear();
            // The left click uses another point than the right one, 20,20 against 12,30, so a late
            // report of the right press could not pass for it.
            QTest::mouseClick(&oval, Qt::LeftButton, {}, QPoint(20, 20));
            const std::vector<std::string> left =
                keep ? std::vector<std::string>{"down 20,20", "up"} : std::vector<std::string>{"down 20,20"};
            EXPECT_EQ(events, left);
        }
    }
    // The runner is a local of this test, so it is taken out again before it goes out of scope.
    toolkit::setMenuRunner(nullptr);
}

// While a control refuses menu choices its menu still opens, with every entry disabled down
// through its submenus; an entry the runner hands back anyway is no choice. The same menu
// with no refusal, or one that does not refuse, has its entries enabled and acts.
TEST(ToolkitControl, ARefusedMenuShowsEveryEntryDisabledAndActsOnNone)
{
    // Notes the enabled state of the menu it is given and then picks the first entry as its base
    // does, whether or not that entry is enabled. Whether the choice is acted on is thus left to
    // the control, which is what the test is after.
    struct Recorder : FirstEntryMenu {
        const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint& at) override
        {
            // One recorder serves all three rounds, so the states of the round before must go
            // first.
            enabled.clear();
            // Each entry is followed by its own children, two levels deep. The menu below has
            // "Read...", "Copy to" and under it "All", which makes three values.
            for (const auto& entry : root.children()) {
                enabled.push_back(entry.isEnabled());
                for (const auto& sub : entry.children())
                    enabled.push_back(sub.isEnabled());
            }
            return FirstEntryMenu::run(root, at);
        }
        std::vector<bool> enabled;
    } runner;
    toolkit::setMenuRunner(&runner);
    for (const int refusing : {-1, 0, 1}) {  // no refusal set, not refusing, refusing
        SCOPED_TRACE(refusing);
        toolkit::Oval oval;
        oval.resize(40, 40);
        std::vector<std::string> chosen;
        oval.onConstructContextualMenu = [](toolkit::MenuItem& root, int, int) {
            root.addRow(QStringLiteral("Read from TRISOR X6"));
            // addRow() returns the entry it made, so the second call puts "All" under "Copy to"
            // and not next to it.
            root.addRow(QStringLiteral("Copy to")).addRow(QStringLiteral("All"));
            return false;
        };
        oval.onContextualMenuAction = [&](const QString& text) {
            chosen.push_back(text.toStdString());
            return true;
        };
        // At -1 the callback is left unset, which must act like one that returns false.
        if (refusing >= 0)
            oval.refusesMenuChoices = [refusing] { return refusing == 1; };
        oval.show();
        rightClick(&oval, QPoint(20, 20));
        // Only a callback that returns true disables the menu, so -1 and 0 both expect three
        // enabled entries and the first one chosen.
        const bool on = refusing != 1;
        EXPECT_EQ(runner.enabled, (std::vector<bool>{on, on, on}));
        EXPECT_EQ(chosen, on ? std::vector<std::string>{"Read from TRISOR X6"} : std::vector<std::string>{});
    }
    // Besides letting go of the local recorder, this makes the next part show a real QMenu, since
    // no runner stands in for it any more.
    toolkit::setMenuRunner(nullptr);

    // The menu the user sees greys every entry out, the submenu's too.
    toolkit::Oval oval;
    oval.resize(40, 40);
    oval.onConstructContextualMenu = [](toolkit::MenuItem& root, int, int) {
        root.addRow(QStringLiteral("Write to TRISOR X6"));
        root.addRow(QStringLiteral("Copy to")).addRow(QStringLiteral("All"));
        return false;
    };
    oval.refusesMenuChoices = [] { return true; };
    oval.show();
    // It waits for nothing: the click has returned while the menu is still open, so a
    // transfer whose wait delivered the click goes on.
    std::vector<std::string> closed;
    // The help line serves as the sign that the menu has closed: the list stays empty while the
    // menu is open and gets one empty text at the close.
    toolkit::Control::setHelpLine([&](const QString& text) { closed.push_back(text.toStdString()); });
    rightClick(&oval, QPoint(20, 20));
    // The QPointer turns null once the menu is deleted, which the last check of the test relies
    // on. A popup of another type gives null here and the assertion ends the test.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    std::vector<bool> shown;
    // An entry with a submenu counts as enabled only if both its action and the submenu are, so
    // either way of greying it out gives false. The two top entries make two values.
    for (QAction* action : menu->actions())
        shown.push_back(action->isEnabled() && (!action->menu() || action->menu()->isEnabled()));
    EXPECT_EQ(shown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(closed.empty());
    // Closed, it clears the help line as any menu of the control does, and goes.
    menu->close();
    // The menu is deleted through a posted deferred delete. Sending those events by hand carries
    // it out now, without a return to an event loop, so isNull() can be checked straight away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed, std::vector<std::string>{""});
    EXPECT_TRUE(menu.isNull());
    // The callback writes to the local list above, so it must be removed before the list is gone.
    toolkit::Control::setHelpLine(nullptr);
}

// The enter and leave events are sent straight to the label, which is never shown, so the real
// pointer plays no part. Entering writes the help text and leaving writes an empty one, next to
// the two handlers being called.
TEST(ToolkitControl, HoverReportsEnterExitAndTheHelpText)
{
    std::vector<std::string> line;
    toolkit::Control::setHelpLine([&](const QString& text) { line.push_back(text.toStdString()); });
    toolkit::Label label(nullptr, QStringLiteral("x"));
    label.setHelpText(QStringLiteral("Click to select."));
    int entered = 0;
    int exited = 0;
    label.onMouseEnter = [&] { ++entered; };
    label.onMouseExit = [&] { ++exited; };
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(line, (std::vector<std::string>{"Click to select.", ""}));
    toolkit::Control::setHelpLine(nullptr);
}

// A contextual menu, and the dialog its entry may open, take the pointer away from the
// control without the control always hearing it leave, and a page shown meanwhile may have
// written its own hint. So once the menu has closed the help line is cleared, and shows the
// control's hint again only when the pointer is still over the control.
TEST(ToolkitControl, HelpLineAfterAContextualMenuShowsOnlyWhatIsUnderThePointer)
{
    // Stands in for the open menu: whileOpen plays what happens on screen in the meantime, and
    // choose tells whether the user picks the first entry or dismisses the menu.
    class Menu : public toolkit::MenuRunner {
    public:
        const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint&) override
        {
            if (whileOpen)
                whileOpen();
            // Null stands for a dismissed menu. Taking the front needs at least one entry, which
            // the handlers below see to by adding "Copy to".
            return choose ? &root.children().front() : nullptr;
        }
        bool choose = false;
        std::function<void()> whileOpen;
    } menu;
    toolkit::setMenuRunner(&menu);
    QString line;
    toolkit::Control::setHelpLine([&](const QString& text) { line = text; });

    toolkit::Container window(nullptr, 400, 300);
    // The page is a widget of its own inside the window, so a case can hide it with both controls
    // while the window stays up.
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 400, 300);
    auto* oval = new toolkit::Oval(page);
    oval->setPageGeometry(50, 50, 40, 40);
    auto* list = new toolkit::ListBox(page, 1);
    list->setPageGeometry(150, 50, 200, 150);
    list->addRow(QStringLiteral("row 0"));
    window.show();
    // The cases use the real pointer position and global coordinates, so the window has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The oval writes its hint through its enter handler, as the pages do; the list carries
    // its help text.
    oval->onMouseEnter = [&] { line = QStringLiteral("Click to select a switch."); };
    oval->onMouseExit = [&] { line.clear(); };
    list->setHelpText(QStringLiteral("Click to select a song."));
    std::vector<std::string> actions;
    // The list type is spelled out because the two pointers have different types, from which a
    // bare braced list could not deduce a common one.
    for (toolkit::Control* control : std::initializer_list<toolkit::Control*>{oval, list}) {
        control->onConstructContextualMenu = [](toolkit::MenuItem& root, int, int) {
            root.addRow(QStringLiteral("Copy to"));
            return true;
        };
        control->onContextualMenuAction = [&](const QString& text) {
            actions.push_back(text.toStdString());
            return true;
        };
    }

    enum class After { PointerStays, PointerLeaves, PageHidden };
    // One round: which control gets the menu, whether its entry is chosen, what happens to pointer
    // or page meanwhile, and the help line expected at the end.
    struct Case {
        const char* name;
        bool onList;
        bool choose;
        After after;
        const char* line;
    };
    const Case cases[] = {
        {"oval, entry chosen, pointer stays", false, true, After::PointerStays, "Click to select a switch."},
        {"oval, dismissed, pointer stays", false, false, After::PointerStays, "Click to select a switch."},
        {"oval, entry chosen, pointer left", false, true, After::PointerLeaves, ""},
        {"oval, entry shows another page", false, true, After::PageHidden, ""},
        {"list, entry chosen, pointer stays", true, true, After::PointerStays, "Click to select a song."},
        {"list, dismissed, pointer left", true, false, After::PointerLeaves, ""},
        {"list, entry shows another page", true, true, After::PageHidden, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that hides the page leaves it hidden; the list cases after the fourth need it
        // back.
        page->show();
        actions.clear();
        // A list is a Qt item view, whose mouse and menu events arrive at its viewport, while the
        // handlers and the help text sit on the list itself.
        QWidget* target = c.onList ? static_cast<QWidget*>(list->viewport()) : oval;
        const QPoint at(10, 10);
        // Puts the pointer over the control for real, since where it is after the menu closes
        // decides whether the hint comes back.
        QCursor::setPos(target->mapToGlobal(at));
        menu.choose = c.choose;
        // While the menu is open another control's hint is written and no leave arrives.
        menu.whileOpen = [&] {
            // This foreign hint must be gone in every case: replaced by the control's own if the
            // pointer is still over it, cleared otherwise.
            line = QStringLiteral("Click to increase page number.");
            // The point 5,280 lies outside both controls: the oval ends at 90,90, and the list
            // starts at x 150 and ends at y 200. A hidden page needs no pointer move, as a control
            // that is not visible cannot be under the pointer.
            if (c.after == After::PointerLeaves)
                QCursor::setPos(window.mapToGlobal(QPoint(5, 280)));
            if (c.after == After::PageHidden)
                page->hide();
        };
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // Returns only after the menu has been run and the help line settled, so the checks can
        // follow at once.
        QApplication::sendEvent(target, &event);
        EXPECT_EQ(line.toStdString(), c.line);
        EXPECT_EQ(actions, c.choose ? std::vector<std::string>{"Copy to"} : std::vector<std::string>{});
    }
    toolkit::setMenuRunner(nullptr);
    toolkit::Control::setHelpLine(nullptr);
}

TEST(ToolkitTextField, LengthLimitHoldsForTypingPastingAndCode)
{
    toolkit::TextField field;
    field.setMaximumLength(16);
    field.show();
    field.setFocus();
    // Of the 22 letters typed, A to V, the first 16 stay, up to P. The text set by code below has
    // 19 characters and is cut to the same length.
    QTest::keyClicks(&field, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_EQ(field.text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    field.setText(QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(field.text(), QStringLiteral("0123456789abcdef"));
    // Zero means no limit, not an empty field: all 40 characters stay.
    field.setMaximumLength(0);
    field.setText(QString(40, QLatin1Char('z')));
    EXPECT_EQ(field.text().size(), 40);
}

TEST(ToolkitTextField, KeyUpReportsTheReleasedKey)
{
    toolkit::TextField field;
    std::vector<std::string> keys;
    field.onKeyUp = [&](const QString& key) { keys.push_back(key.toStdString()); };
    field.show();
    field.setFocus();
    // keyClicks() presses and releases each character, so there is one report per key, and the
    // keys still go into the text.
    QTest::keyClicks(&field, QStringLiteral("ab"));
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
}

// takeUserEdit() tells whether the user has changed the text since it was last asked, and clears
// the mark as it answers. The key handler asks after every release, so the list shows which keys
// counted: Right no, x yes, Shift no because the x was already taken, Backspace yes.
TEST(ToolkitTextField, UserEditIsTakenOnceAndNeverForTextSetByCode)
{
    toolkit::TextField field;
    std::vector<bool> taken;
    field.onKeyUp = [&](const QString&) { taken.push_back(field.takeUserEdit()); };
    field.show();
    field.setText(QStringLiteral("  Lead"));
    QTest::keyClick(&field, Qt::Key_Right);   // nothing typed yet
    QTest::keyClicks(&field, QStringLiteral("x"));
    QTest::keyClick(&field, Qt::Key_Shift);   // after the edit was taken
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(taken, (std::vector<bool>{false, true, false, true}));
    // insert() marks an edit just as typing does, but the setText() after it drops the mark, so
    // the replaced edit is not reported for a text the user did not write.
    field.insert(QStringLiteral("y"));         // a paste
    field.setText(QStringLiteral("Other"));    // then a text from code
    EXPECT_FALSE(field.takeUserEdit());
    // A cut counts as an edit too. The second question right after it gets false, because the
    // first took the mark away.
    field.selectAll();
    field.cut();
    EXPECT_TRUE(field.takeUserEdit());
    EXPECT_FALSE(field.takeUserEdit());
}

// While the field refuses edits, no way of typing changes what it shows; moving the cursor
// and selecting still work, code still sets the text, and once it takes edits again they go in.
TEST(ToolkitTextField, RefusedEditsNeverShow)
{
    toolkit::Container window(nullptr, 300, 100);
    auto* field = new toolkit::TextField(&window);
    bool refusing = false;
    // The field asks the callback, which reads the flag by reference, so the test turns refusal on
    // and off by changing the flag alone.
    field->refusesEdits = [&] { return refusing; };
    int changes = 0;
    field->onTextChanged = [&] { ++changes; };
    window.show();
    field->setFocus();
    // Without text on the clipboard the paste below would change nothing anyway and prove nothing.
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    struct Way { const char* name; std::function<void()> edit; };
    const Way kWays[] = {
        {"characters", [&] { QTest::keyClicks(field, QStringLiteral("Zq{")); }},
        {"backspace", [&] { QTest::keyClick(field, Qt::Key_Backspace); }},
        {"delete", [&] { field->home(false); QTest::keyClick(field, Qt::Key_Delete); }},
        {"paste", [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }},
        {"cut", [&] { field->selectAll(); QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier); }},
        {"undo", [&] { QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier); }},
        {"input method", [&] {
             // An input method delivers its text as a commit string in an event of its own and not
             // as key presses, so a refusal that only watched the keys would miss it.
             QInputMethodEvent composed(QString(), {});
             composed.setCommitString(QStringLiteral("ime"));
             QApplication::sendEvent(field, &composed);
         }},
    };
    field->setText(QStringLiteral("Lead"));
    // setText() clears the undo history of a QLineEdit, so one character has to be typed for the
    // undo case to have something to take back.
    QTest::keyClicks(field, QStringLiteral("s"));  // an edit that undo would take back
    ASSERT_EQ(field->text(), QStringLiteral("Leads"));
    (void)field->takeUserEdit();
    // The edit mark was taken just before, so the check after the loop would show a mark left by a
    // refused edit.
    refusing = true;
    changes = 0;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        // Puts the cursor behind the last character and drops the selection left by the way
        // before, such as the select-all of the cut. Backspace then has a character it could
        // remove.
        field->end(false);
        way.edit();
        EXPECT_EQ(field->text(), QStringLiteral("Leads"));
        // The refusal works without read-only mode, so code that looks at isReadOnly() sees an
        // ordinary field.
        EXPECT_FALSE(field->isReadOnly());
    }
    // Not even a change that was put back at once may have happened, since that would have called
    // onTextChanged.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(field->takeUserEdit());
    // The cursor still moves and the text can still be selected.
    field->end(false);
    // With the cursor at the end, Shift+Home selects back to the start, which covers the whole
    // text.
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("Leads"));
    field->setText(QStringLiteral("From code"));
    EXPECT_EQ(field->text(), QStringLiteral("From code"));
    refusing = false;
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("!"));
    EXPECT_EQ(field->text(), QStringLiteral("From code!"));
}

TEST(ToolkitTextField, LosingTheFocusIsReportedOnce)
{
    toolkit::Container window(nullptr, 300, 100);
    auto* first = new toolkit::TextField(&window);
    auto* second = new toolkit::TextField(&window);
    int firstLost = 0;
    int secondLost = 0;
    first->onFocusLost = [&] { ++firstLost; };
    second->onFocusLost = [&] { ++secondLost; };
    window.show();
    window.activateWindow();
    // Focus changes take effect only in the active window; in an inactive one Qt just remembers
    // which child is to have the focus, and no loss would be reported.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("ab"));
    EXPECT_EQ(firstLost, 0);
    second->setFocus();
    EXPECT_EQ(firstLost, 1);
    EXPECT_EQ(secondLost, 0);
}

// The keys go to the text field, so the window has to find the default and the cancel button
// itself. The first three presses give "ok" for Return, "cancel" for Escape and nothing for the
// second Return, as a disabled default button does not answer.
TEST(ToolkitPushButton, DefaultAndCancelButtonsAnswerReturnAndEscape)
{
    toolkit::Container window(nullptr, 300, 100);
    auto* ok = new toolkit::PushButton(&window, QStringLiteral("OK"));
    auto* cancel = new toolkit::PushButton(&window, QStringLiteral("Cancel"));
    auto* field = new toolkit::TextField(&window);
    ok->setDefaultButton(true);
    cancel->setCancelButton(true);
    std::vector<std::string> pressed;
    ok->onAction = [&] { pressed.push_back("ok"); };
    cancel->onAction = [&] { pressed.push_back("cancel"); };
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    ok->setEnabled(false);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));

    // A button with the focus answers Return and keypad Enter itself, the default button
    // among them; a modified Return is left to the window.
    ok->setEnabled(true);
    pressed.clear();
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    // Keypad Enter carries the keypad modifier, which must not make it count as a modified key. Of
    // the three keys sent to cancel, this one and the plain Return press it, and Ctrl+Return
    // presses neither button.
    QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(cancel, Qt::Key_Return, Qt::ControlModifier);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "cancel", "ok"}));
}

// A list or a popup left out of the Tab order, as it is made, still takes the focus on a
// click, so the arrow keys move its row; put in the order, Tab reaches it. Each from a
// field before it.
TEST(ToolkitFocus, AListOrPopupOutOfTheTabOrderStillTakesTheFocusOnAClick)
{
    const std::optional<bool> modes[] = {std::nullopt, false, true};  // nullopt: as made
    for (const std::optional<bool>& tabStop : modes) {
        SCOPED_TRACE(!tabStop ? "as made" : *tabStop ? "in the Tab order" : "out of the Tab order");
        toolkit::Container window(nullptr, 400, 300);
        // Qt takes the Tab order from the order in which the children are made: before, list,
        // popup, after. From the first field Tab thus reaches the list if it is in the order, and
        // otherwise passes both controls and lands on the last field.
        auto* before = new toolkit::TextField(&window);
        auto* list = new toolkit::ListBox(&window, 1);
        auto* popup = new toolkit::PopupMenu(&window);
        auto* after = new toolkit::TextField(&window);
        list->setGeometry(0, 30, 200, 150);
        popup->setGeometry(210, 30, 100, 22);
        after->setGeometry(0, 200, 100, 22);
        for (int r = 0; r < 6; ++r) {
            list->addRow(QString::number(r));
            popup->addRow(QString::number(r));
        }
        // With nullopt neither setter is called, so the round checks the state the controls are
        // made with; it expects the same as false.
        if (tabStop) {
            list->setTabStop(*tabStop);
            popup->setTabStop(*tabStop);
        }
        int listChanges = 0;
        int popupChanges = 0;
        list->onChange = [&] { ++listChanges; };
        popup->onSelectionChanged = [&] { ++popupChanges; };
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tabStop.value_or(false) ? static_cast<QWidget*>(list) : after);

        before->setFocus();
        // visualRect() answers in viewport coordinates, which fits a click sent to the viewport.
        const QPoint row3 = list->visualRect(list->model()->index(3, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row3);
        EXPECT_TRUE(list->hasFocus());
        // The key goes to whatever has the focus and not to the list by name, so it moves the row
        // only if the click really brought the focus there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(list->selectedRow(), 4);
        // One change for the click on row 3 and one for Down, which moves to row 4.
        EXPECT_EQ(listChanges, 2);

        // Gives Down a known row to start from. The counter is cleared afterwards, so a report for
        // the row set here would not count.
        popup->setSelectedRow(2);
        popupChanges = 0;
        QTest::mouseClick(popup, Qt::LeftButton);
        // The click opens the list of choices. It is closed first so that Down acts on the popup
        // itself and moves it from row 2 to 3, with one change reported.
        popup->hidePopup();
        EXPECT_TRUE(popup->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(popup->selectedRow(), 3);
        EXPECT_EQ(popupChanges, 1);
    }
}

// The action reads the mode while it runs and must already find Off: the timer turns itself off
// before calling the action, not after.
TEST(ToolkitTimer, OnceFiresOneTimeAndTurnsItselfOff)
{
    toolkit::Timer timer(nullptr, 1);
    int fired = 0;
    toolkit::Timer::RunMode modeInAction = toolkit::Timer::Repeating;
    timer.onAction = [&] {
        ++fired;
        modeInAction = timer.runMode();
    };
    timer.setRunMode(toolkit::Timer::Once);
    QElapsedTimer clock;
    clock.start();
    // Waits for the first tick however long a busy machine takes, but gives up after five seconds
    // so that a timer that never fires fails the test and does not hang it.
    while (fired == 0 && clock.elapsed() < 5000)
        QTest::qWait(5);
    QTest::qWait(20);  // room for further ticks, which must not come
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeInAction, toolkit::Timer::Off);
    EXPECT_FALSE(timer.isRunning());
}

TEST(ToolkitTimer, RepeatingKeepsFiringUntilTurnedOff)
{
    toolkit::Timer timer(nullptr, 1);
    int fired = 0;
    timer.onAction = [&] {
        // Turns the timer off from inside its own action, on the third tick. That must take effect
        // at once, so the count stays at 3 through the extra wait below.
        if (++fired == 3)
            timer.setRunMode(toolkit::Timer::Off);
    };
    // Code 2 means Repeating: the timer goes on ticking until the action stops it.
    timer.setRunModeCode(2);
    QElapsedTimer clock;
    clock.start();
    while (timer.isRunning() && clock.elapsed() < 5000)
        QTest::qWait(5);
    QTest::qWait(20);
    EXPECT_EQ(fired, 3);
    timer.setRunModeCode(7);  // an unknown code turns it off
    EXPECT_EQ(timer.runMode(), toolkit::Timer::Off);
}

TEST(ToolkitEventPump, WaitHandlesEventsThatArriveAndReturnsAfterTheDuration)
{
    bool delivered = false;
    // Due after 1 ms, well inside the 30 ms wait, so it can fire only if wait() handles events and
    // does not just sleep.
    QTimer::singleShot(1, [&] { delivered = true; });
    QElapsedTimer clock;
    clock.start();
    toolkit::eventPump().wait(std::chrono::milliseconds(30));
    EXPECT_TRUE(delivered);
    // elapsed() counts whole milliseconds, so the bound sits one below the 30 asked for.
    EXPECT_GE(clock.elapsed(), 29);  // not returned early
}

// Takes the place of the dialogs: it keeps each form and text in the order asked and gives the
// answer set beforehand, which is false unless a test changes it.
class FakePrompt : public model::Prompt {
public:
    bool ask(Form form, const std::string& text) override
    {
        asked.emplace_back(form, text);
        return answer;
    }
    bool answer = false;
    std::vector<std::pair<Form, std::string>> asked;
};

TEST(ToolkitPrompt, FreeFunctionsGoThroughTheInstalledPrompt)
{
    FakePrompt fake;
    // Declared after the fake and therefore destroyed before it, so the scope ends while the
    // prompt it was given still exists.
    const toolkit::ScopedPrompt scoped(&fake);
    toolkit::caution(QStringLiteral("TRISOR X6 did not answer."));
    // The Latin-1 byte e9 becomes one QString character and reaches the prompt as the two UTF-8
    // bytes c3 a9. The false result is the fake's default answer passed through.
    EXPECT_FALSE(toolkit::cautionOkCancel(QString::fromLatin1("Caf\xe9")));
    toolkit::information(QStringLiteral("Done."));
    using Form = model::Prompt::Form;
    // Must be an assertion that ends the test, because the lines below index three entries.
    ASSERT_EQ(fake.asked.size(), 3u);
    EXPECT_EQ(fake.asked[0].first, Form::Caution);
    EXPECT_EQ(fake.asked[1], std::make_pair(Form::CautionOkCancel, std::string("Caf\xc3\xa9")));  // texts travel as UTF-8
    EXPECT_EQ(fake.asked[2].first, Form::Information);
}

TEST(ToolkitFonts, FormFaceNamesMapToPlatformFacesAtPixelSizes)
{
    // The expected families are asked of the platform at run time, since the system's general and
    // fixed fonts differ from one machine to the next.
    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString mono = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    struct Case { const char* face; QString family; };
    // Three names are replaced by a system face, proportional or fixed; Helvetica shows that a
    // name without a replacement goes through unchanged.
    const Case cases[] = {{"Apple Braille", sans}, {"System", sans}, {"Consolas", mono},
                          {"Helvetica", QStringLiteral("Helvetica")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont f = toolkit::font(QString::fromLatin1(c.face), 14, true);
        EXPECT_EQ(f.family(), c.family);
        EXPECT_EQ(f.pixelSize(), 14);
        EXPECT_TRUE(f.bold());
    }
    // A size of 0 is raised to 1, because QFont does not accept a pixel size of zero or less.
    EXPECT_EQ(toolkit::font(QStringLiteral("System"), 0).pixelSize(), 1);
    // Without a weight or a slant given, a face is plain (the labels and lists that ask
    // for no bold).
    const QFont plain = toolkit::font(QStringLiteral("System"), 13);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
}

// A label fitted to a long text shrinks its face; a short text afterwards has the form's
// size again, whatever size the long one left.
TEST(ToolkitFonts, AFittedLabelGrowsBackToTheFormSizeForAShortText)
{
    toolkit::Label label(nullptr, QString());
    label.setGeometry(0, 0, 80, 20);
    label.setFont(toolkit::font(QStringLiteral("System"), 15));
    // The last argument is the form's size, passed on every call. Fitting starts from it and not
    // from the size the label has at the moment, so a shrunk face can grow again.
    toolkit::form::fitLabel(&label, QStringLiteral("A caption far too long for its box"), 15);
    // If the long text had not shrunk the face, the check for 15 at the end would pass without
    // showing anything.
    ASSERT_LT(label.font().pixelSize(), 15);
    toolkit::form::fitLabel(&label, QStringLiteral("Ab"), 15);
    EXPECT_EQ(label.text(), QStringLiteral("Ab"));
    EXPECT_EQ(label.font().pixelSize(), 15);
}

TEST(ToolkitFileDialogs, ExtensionIsAddedOnlyWhenMissing)
{
    struct Case { const char* typed; const char* path; };
    // Case does not count, so .VQD is left as typed. A part of the extension is not the extension:
    // .vq gets the whole one added and becomes .vq.vqd.
    const Case cases[] = {{"/tmp/a", "/tmp/a.vqd"}, {"/tmp/a.vqd", "/tmp/a.vqd"},
                          {"/tmp/a.VQD", "/tmp/a.VQD"}, {"/tmp/a.vq", "/tmp/a.vq.vqd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(toolkit::withExtension(QString::fromLatin1(c.typed), QStringLiteral("vqd")),
                  QString::fromLatin1(c.path));
    }
    // The filter is built from the first two values, the name and the extension; the third does
    // not show up in it.
    const toolkit::FileType vqd{QStringLiteral("Vqd File"), QStringLiteral("vqd"), QStringLiteral("VQD")};
    EXPECT_EQ(vqd.filter(), QStringLiteral("Vqd File (*.vqd)"));
}

TEST(ToolkitCanvas, ClickAndDoubleClickAreReported)
{
    toolkit::Canvas canvas;
    canvas.resize(30, 30);
    std::vector<std::string> events;
    canvas.onClick = [&](int x, int y) { events.push_back("click " + std::to_string(x) + "," + std::to_string(y)); };
    canvas.onDoubleClick = [&](int, int) { events.push_back("double"); };
    // The cast picks the overload that takes a pointer, which a bare nullptr might leave open. A
    // null pixmap means no backdrop.
    canvas.setBackdrop(static_cast<const QPixmap*>(nullptr));
    EXPECT_FALSE(canvas.hasBackdrop());
    canvas.show();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    // A double click comes with ordinary presses of its own, so only the first and the last event
    // are checked and not how many lie between.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "click 5,6");
    EXPECT_EQ(events.back(), "double");
}

}  // namespace

namespace {

// Runs `inspect` on the modal dialog that the next call shows, as soon as it is up.
template <class Dialog>
void onModal(const std::function<void(Dialog&)>& inspect, bool& seen)
{
    // A modal call blocks its caller, so the check is queued beforehand and runs from the event
    // loop that the dialog itself starts. The function is copied because this call has returned by
    // then, while seen is held by reference and must outlive the dialog. The inspect function has
    // to close the dialog, or the call that shows it does not return.
    QTimer::singleShot(0, [inspect, &seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // Stays false if no dialog is up or it is of another type; inspect is then not run, so
        // callers must check seen to know that their expectations were tested.
        seen = dialog != nullptr;
        if (dialog)
            inspect(*dialog);
    });
}

TEST(ToolkitMessageBox, EachFormHasAnEmptyTitleItsIconAndItsButtons)
{
    using Form = model::Prompt::Form;
    // One box and one way of answering it, either a button clicked directly or a series of keys,
    // with the result ask() must give. The plain box returns nothing, so its answer is not
    // compared.
    struct Case {
        std::optional<Form> form;  // nullopt: the plain box
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;  // NoButton: answered by the keys
        std::vector<Qt::Key> keys;          // pressed where the focus is
        bool answer;
    };
    // In a box with OK alone Escape presses that button, so the answer is true; with Cancel
    // present Escape means Cancel and the answer is false.
    const Case cases[] = {
        {Form::Caution, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, {}, true},
        {Form::Caution, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton, {Qt::Key_Return}, true},
        {Form::Caution, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton, {Qt::Key_Escape}, true},
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, {}, true},
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, {},
         false},
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton,
         {Qt::Key_Escape}, false},
        // OK has the focus: Return presses it; Tab goes to Cancel, which Return then presses.
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton,
         {Qt::Key_Return}, true},
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton,
         {Qt::Key_Tab, Qt::Key_Return}, false},
        {Form::CautionOkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton,
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true},
        {Form::Information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, {}, true},
        {Form::Information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton, {Qt::Key_Escape}, true},
        {std::nullopt, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, {}, true},
        {std::nullopt, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::NoButton, {Qt::Key_Return}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.form ? static_cast<int>(*c.form) : -1) << " press " << c.press
                                        << " keys " << c.keys.size());
        bool seen = false;
        onModal<QMessageBox>([&c](QMessageBox& box) {
            EXPECT_TRUE(box.windowTitle().isEmpty());
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            // The tags must show as typed, which the plain text format above ensures; a preset
            // name could otherwise be taken for markup.
            EXPECT_EQ(box.text(), QStringLiteral("<b>Preset.001</b>"));
            if (c.press != QMessageBox::NoButton) {
                // The click closes the box, so the keys part below must not run on it.
                box.button(c.press)->click();
                return;
            }
            // Without an active window there is no focus widget, and the keys below would have
            // nowhere to go.
            box.activateWindow();
            QApplication::setActiveWindow(&box);
            EXPECT_EQ(QApplication::focusWidget(), box.button(QMessageBox::Ok));
            // The focus is looked up again for each key, so after a Tab the Return goes to Cancel,
            // and after two Tabs it is back on OK.
            for (Qt::Key key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            // A box the keys did not close would keep its event loop running and hang the test, so
            // it is reported and then closed by hand.
            if (box.isVisible()) {
                ADD_FAILURE() << "the keys left the box open";
                box.done(QMessageBox::Cancel);
            }
        }, seen);
        toolkit::MessageBoxPrompt boxes;
        if (c.form)
            EXPECT_EQ(boxes.ask(*c.form, "<b>Preset.001</b>"), c.answer);
        else
            boxes.plain("<b>Preset.001</b>");
        // Guards the expectations in the function above, which would be skipped without a word if
        // no box of this type came up.
        EXPECT_TRUE(seen);
    }
}

TEST(ToolkitFileDialogs, DialogsOfferOneFileType)
{
    const toolkit::FileType vqd{QStringLiteral("Vqd File"), QStringLiteral("vqd"), QStringLiteral("VQD")};
    toolkit::QtFileChooser chooser;
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        bool seen = false;
        onModal<QFileDialog>([save](QFileDialog& dialog) {
            EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Vqd File (*.vqd)")});
            EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // Saving may name a file that does not exist yet; opening may not.
            EXPECT_EQ(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            // Closes the dialog as a user's cancel would. That lets the chooser return, and an
            // empty optional is its way of saying so.
            dialog.reject();
        }, seen);
        const std::optional<QString> chosen = save ? chooser.saveFile(vqd, QStringLiteral("edit.vqd"))
                                                   : chooser.openFile(vqd);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(chosen.has_value());  // cancelled
    }
}

// A hold disables its controls and gives them back as they were: one disabled before stays
// disabled, one inside a disabled frame keeps its own state for when the frame comes back,
// a second take does not forget the first one's states, and a give-back with no take
// enables all.
TEST(ToolkitEnabledHold, GivesTheControlsBackAsTheyWereWhenTaken)
{
    QWidget frame;
    toolkit::RoundRect a(&frame);
    toolkit::RoundRect b(&frame);
    toolkit::RoundRect c(&frame);
    // Only b is disabled on its own, before the hold is taken, so the states to be given back are
    // 1, 0, 1.
    b.setEnabled(false);
    QWidget* const controls[] = {&a, &b, &c};
    // One digit for each of a, b and c in that order, by isEnabled(), which also counts a disabled
    // parent.
    const auto states = [&] {
        std::string s;
        for (QWidget* w : controls)
            s += w->isEnabled() ? '1' : '0';
        return s;
    };
    toolkit::EnabledHold hold;
    hold.take(controls);
    EXPECT_EQ(states(), "000");
    // All three are disabled by now. If this take stored what it sees, the give-back would yield
    // 000; since the first states are kept, it yields 101.
    hold.take(controls);  // a second take while taken
    hold.giveBack(controls);
    EXPECT_EQ(states(), "101");

    // With the frame disabled isEnabled() is false for all three, so a hold that stored it would
    // give back 000. It has to store each control's own setting, which is still 1, 0, 1.
    frame.setEnabled(false);  // c's own state counts, not the frame's
    hold.take(controls);
    // The frame comes back before the check, since under a disabled frame the states would read
    // 000 whatever the hold had done.
    frame.setEnabled(true);
    EXPECT_EQ(states(), "000");
    hold.giveBack(controls);
    EXPECT_EQ(states(), "101");

    // The give-back before this one used up the stored states, so this one enables everything,
    // including b, which was disabled from the start. Callers must pair each give-back with a take
    // if they want such a control left alone.
    hold.giveBack(controls);  // nothing taken
    EXPECT_EQ(states(), "111");
}

}  // namespace
