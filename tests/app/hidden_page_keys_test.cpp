// Keys reach only the page that is shown: a control that held the focus when its page was
// left, by a click on another page's navigation button, takes no key after it, whatever
// kind of control it is and whichever page is shown instead; no code gives the focus to a
// control of a hidden page; and a window that comes back to the front gives its focus
// only to a control that is shown.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/window_secret.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"
#include "support/menu_user.h"
#include "support/page_snapshot.h"
#include "toolkit/message_box.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

// Gives a control of the shown page the focus as the user does: a click (and, for a
// popup, its rows closed again; for a SysEx cell, the editor it opens).
using Focus = std::function<QWidget*(Main&)>;

QWidget* clickField(toolkit::TextField* field)
{
    QTest::mouseClick(field, Qt::LeftButton);
    return field;
}

QWidget* clickList(toolkit::ListBox* list, int row)
{
    support::clickRow(list, row);
    return list;
}

QWidget* clickPopup(toolkit::PopupMenu* popup)
{
    QTest::mouseClick(popup, Qt::LeftButton);
    popup->hidePopup();
    // The offscreen platform made the rows' window the active one; a desktop gives the
    // main window back its activation when the rows close.
    QApplication::processEvents();
    support::activate(popup->window());
    return popup;
}

QWidget* openSysExCell(Main& m)
{
    toolkit::ListBox* list = m.Ctn_Glb1->Lbx_GlbSys;
    const QPoint at = list->visualRect(list->model()->index(2, 5)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    return list->viewport()->findChild<QLineEdit*>();
}

struct Holder {
    const char* name;
    int page;  // of the page panel
    Focus focus;
};

void PrintTo(const Holder& h, std::ostream* os) { *os << h.name; }

std::vector<Holder> everyHolder()
{
    return {
        {"PresetTitle", 1, [](Main& m) { return clickField(m.Ctn_Pst1->Txf_PstPstTtl); }},
        {"PresetList", 1, [](Main& m) { return clickList(m.Ctn_Pst1->Lbx_PstPst, 3); }},
        {"PresetMidiList", 1, [](Main& m) { return clickList(m.Ctn_Pst1->Lbx_PstMidi, 2); }},
        {"PresetTempoPopup", 1, [](Main& m) { return clickPopup(m.Ctn_Pst1->Dcb_PstBpm); }},
        {"SongTitle", 2, [](Main& m) { return clickField(m.Ctn_Ss1->Txf_SsSngTtl); }},
        {"SetlistTitle", 2, [](Main& m) { return clickField(m.Ctn_Ss1->Txf_SsSetTtl); }},
        {"SongList", 2, [](Main& m) { return clickList(m.Ctn_Ss1->Lbx_SsSng, 3); }},
        {"SongTempoPopup", 2,
         [](Main& m) {
             clickList(m.Ctn_Ss1->Lbx_SsPstInSng, 1);
             return clickPopup(m.Ctn_Ss1->Dcb_SngBpm);
         }},
        {"SwitchTitle", 3, [](Main& m) { return clickField(m.Ctn_Sw1->Txf_SwSw[6]); }},
        {"PageTitle", 3, [](Main& m) { return clickField(m.Ctn_Sw1->TxF_SwPgTtl); }},
        {"SwitchMidiList", 3, [](Main& m) { return clickList(m.Ctn_Sw1->Lbx_SwMidi, 2); }},
        {"SwitchPressPopup", 3, [](Main& m) { return clickPopup(m.Ctn_Sw1->Dcb_SwProp[0]); }},
        {"DeviceTitle", 4, [](Main& m) { return clickField(m.Ctn_Glb1->Txf_GlbDevTtl); }},
        {"SysExList", 4, [](Main& m) { return clickList(m.Ctn_Glb1->Lbx_GlbSys, 3); }},
        {"SysExCell", 4, openSysExCell},
        {"AudioPopup", 4, [](Main& m) { return clickPopup(m.Ctn_Glb1->Dcb_GlbAud); }},
    };
}

toolkit::RoundRect* navigation(Main& m, int page)
{
    toolkit::RoundRect* const buttons[] = {m.Btn_MainTrn, m.Btn_MainPst, m.Btn_MainSs, m.Btn_MainSw, m.Btn_MainGlb};
    return buttons[page];
}

// Where the window system delivers a key: the focus widget, the active window without one.
QWidget* keyTarget(Main& m)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &m;
}

// Typing, the arrows, Return, the Menu key (its press and the menu request the window
// system makes of it) and a paste. The transfer page's buttons are Tab stops, and one of
// them has the focus once that page is shown: there the arrows would move it on and
// Return would press a button of the page shown, as it should.
void pressEveryKey(Main& m, bool arrowsAndReturn)
{
    QApplication::clipboard()->setText(q("Pasted"));
    QTest::keyClicks(keyTarget(m), q("X"));
    if (arrowsAndReturn) {
        QTest::keyClick(keyTarget(m), Qt::Key_Down);
        QTest::keyClick(keyTarget(m), Qt::Key_Down);
        QTest::keyClick(keyTarget(m), Qt::Key_Up);
        QTest::keyClick(keyTarget(m), Qt::Key_Return);
    }
    QTest::keyClick(keyTarget(m), Qt::Key_Menu);
    QWidget* target = keyTarget(m);
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QTest::keyClick(keyTarget(m), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

// Opens every menu as the user would choose its first entry, and counts them.
class FirstEntry : public toolkit::MenuRunner {
public:
    FirstEntry() { toolkit::setMenuRunner(this); }
    ~FirstEntry() override { toolkit::setMenuRunner(nullptr); }
    FirstEntry(const FirstEntry&) = delete;
    FirstEntry& operator=(const FirstEntry&) = delete;
    const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint&) override
    {
        ++opened;
        return root.count() > 0 ? &root.children().front() : nullptr;
    }
    int opened = 0;
};

class HiddenPageKeys : public testing::TestWithParam<Holder> {
protected:
    HiddenPageKeys() { Module1::reset(); }
    ~HiddenPageKeys() override { Module1::reset(); }
};

TEST_P(HiddenPageKeys, AControlOfAPageLeftTakesNoKey)
{
    const Holder& h = GetParam();
    for (int shown : {0, 1, 2, 3, 4}) {
        if (shown == h.page)
            continue;
        SCOPED_TRACE(testing::Message() << "then page " << shown);
        support::ConnectedMain connected;
        Main& m = connected.window;
        support::activate(&m);
        FirstEntry menus;
        QTest::mouseClick(navigation(m, h.page), Qt::LeftButton);
        ASSERT_EQ(m.Pnl_Main->value(), h.page);
        QWidget* holder = h.focus(m);
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->hasFocus());

        QTest::mouseClick(navigation(m, shown), Qt::LeftButton);
        ASSERT_EQ(m.Pnl_Main->value(), shown);
        QApplication::processEvents();
        // The focus went to the first Tab stop of the page shown (the transfer page's
        // buttons, the preset page's check boxes), or nowhere.
        QWidget* focus = QApplication::focusWidget();
        if (shown == 0) {
            EXPECT_EQ(focus, m.Ctn_Trn1->Btn_TransNew);
        } else if (shown == 1) {
            EXPECT_EQ(focus, m.Ctn_Pst1->Cbx_PstKeep);
        } else
            EXPECT_EQ(focus, nullptr) << focus->objectName().toStdString();

        const QWidget& left = *m.Pnl_Main->page(h.page);
        const auto image = model::ImageSnapshot::capture();
        const support::PageSnapshot before = support::snapshotOf(left);
        connected.emulator.clearTranscript();
        pressEveryKey(m, shown != 0);

        EXPECT_TRUE(model::ImageSnapshot::capture() == image);
        EXPECT_EQ(connected.emulator.reportsWritten(), 0) << connected.emulator.dump();
        EXPECT_EQ(menus.opened, 0);
        EXPECT_EQ(support::snapshotOf(left), before);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, HiddenPageKeys, testing::ValuesIn(everyHolder()),
                         [](const auto& param) { return std::string(param.param.name); });

// Leaving GLOBAL with a SysEx cell open on a text it refuses raises "Invalid number." as the
// cell's editor loses the focus. The panel has hidden the page left by then: the box never
// stands over two pages drawn at once, and the page chosen is the one shown after it.
TEST(PagePanelOrder, ABoxRaisedWhileLeavingAPageShowsAtMostOneOtherPage)
{
    for (int chosen : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "to page " << chosen);
        support::FreshModule fresh;
        support::ConnectedMain connected;
        Main& m = connected.window;
        support::activate(&m);
        QTest::mouseClick(navigation(m, 4), Qt::LeftButton);
        QWidget* editor = openSysExCell(m);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, q("ZZ"));

        testsupport::RecordingPrompt boxes;  // the page's own box
        const toolkit::ScopedPrompt prompting(&boxes);
        std::vector<std::vector<int>> shownAtTheBox;
        boxes.onAsk = [&] {
            std::vector<int> shown;
            for (int p = 0; p < PagePanel::kPageCount; ++p)
                if (m.Pnl_Main->page(p)->isVisible())
                    shown.push_back(p);
            shownAtTheBox.push_back(shown);
        };
        QTest::mouseClick(navigation(m, chosen), Qt::LeftButton);
        QApplication::processEvents();

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Invalid number.");
        ASSERT_EQ(shownAtTheBox.size(), 1u);
        EXPECT_LE(shownAtTheBox[0].size(), 1u);
        EXPECT_EQ(std::count(shownAtTheBox[0].begin(), shownAtTheBox[0].end(), 4), 0);  // GLOBAL is gone
        EXPECT_EQ(m.Pnl_Main->value(), chosen);
        for (int p = 0; p < PagePanel::kPageCount; ++p)
            EXPECT_EQ(m.Pnl_Main->page(p)->isVisible(), p == chosen) << "page " << p;
    }
}

class HiddenPageFocus : public testing::Test {
protected:
    ~HiddenPageFocus() override { WindowSecret::closeIfOpen(); }

    // The preset page shown, with the focus in its title field.
    void SetUp() override
    {
        support::activate(&m);
        m.ActMainBtn(1);
        QTest::mouseClick(m.Ctn_Pst1->Txf_PstPstTtl, Qt::LeftButton);
        ASSERT_TRUE(m.Ctn_Pst1->Txf_PstPstTtl->hasFocus());
    }

    support::FreshModule fresh;  // before the window, which opens on a fresh image
    support::ConnectedMain connected;
    Main& m = connected.window;
};

// A code path that would give the focus to a control of a hidden page leaves it where it
// is: the switch page's selection, which puts the focus into the switch's title, and a
// plain request for the focus.
TEST_F(HiddenPageFocus, CodeNeverGivesItToAHiddenPage)
{
    // The field is being edited: what the user selected stays, so the focus never left.
    toolkit::TextField* title = m.Ctn_Pst1->Txf_PstPstTtl;
    title->setSelection(2, 3);
    m.Ctn_Sw1->ActSw(4);
    EXPECT_EQ(QApplication::focusWidget(), title);
    EXPECT_EQ(title->selectedText(), q("ese"));
    m.Ctn_Glb1->Txf_GlbDevTtl->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m.Ctn_Pst1->Txf_PstPstTtl);

    // The same selection on the shown switch page gives the title the focus.
    QTest::mouseClick(m.Btn_MainSw, Qt::LeftButton);
    m.Ctn_Sw1->ActSw(4);
    EXPECT_EQ(QApplication::focusWidget(), m.Ctn_Sw1->Txf_SwSw[4]);
}

// The page changes while another window is in front: the main window's focus leaves the
// page left as well, and coming back to the front gives it to no hidden control.
TEST_F(HiddenPageFocus, AWindowBackInFrontFocusesOnlyWhatIsShown)
{
    m.showServiceData();
    QWidget* service = WindowSecret::current();
    ASSERT_NE(service, nullptr);
    support::activate(service);
    ASSERT_EQ(m.focusWidget(), m.Ctn_Pst1->Txf_PstPstTtl);
    m.ActMainBtn(3);
    EXPECT_EQ(m.focusWidget(), nullptr);

    WindowSecret::closeIfOpen();
    support::activate(&m);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus->isVisible()) << focus->objectName().toStdString();
    const QString before = m.Ctn_Pst1->Txf_PstPstTtl->text();
    QTest::keyClicks(keyTarget(m), q("X"));
    EXPECT_EQ(m.Ctn_Pst1->Txf_PstPstTtl->text(), before);
    EXPECT_EQ(Module1::TtlPst[0], "Preset.001");
}

}  // namespace
