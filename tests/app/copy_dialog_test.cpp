// The copy dialog shown modally over the main window: its keys, and the answer of one copy
// reaching only the copy timer of the page that asked for it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "connected_main.h"
#include "keyboard_user.h"
#include "pending_quit.h"
#include "dialogs/copy_handshake.h"
#include "dialogs/window_copy.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "model/record_menu.h"

namespace {

// Runs `answer` on the copy dialog once it is shown, inside its modal loop. When the answer
// leaves the dialog open, the test fails and the dialog is cancelled so the test goes on.
void whenDialogShown(std::function<void(WindowCopy&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        WindowCopy& dialog = WindowCopy::instance();
        if (!dialog.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.Btn_Cancel->click();
        }
    });
    poll->start();
}

void showDialog(int64_t what, std::function<void(WindowCopy&)> answer)
{
    dialogs::requestCopy(what);
    whenDialogShown(std::move(answer));
    WindowCopy::instance().showModal();
}

// The form name of the widget that has the keyboard focus, "none" without one.
std::string focused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("none");
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The dialog from the keyboard alone, each case from its opening: the focus starts in the
// list, the arrow keys choose the row, Return presses COPY and Escape CANCEL, and a button
// reached with Tab answers Return and Space itself.
TEST(CopyDialogKeys, TheKeysChooseTheTargetAndTheAnswer)
{
    Module1::reset();
    WindowCopy& dialog = WindowCopy::instance();
    EXPECT_TRUE(dialog.Btn_Copy->isDefault());
    EXPECT_FALSE(dialog.Btn_Copy->isCancelButton());
    EXPECT_FALSE(dialog.Btn_Cancel->isDefault());
    EXPECT_TRUE(dialog.Btn_Cancel->isCancelButton());

    struct Case {
        const char* name;
        int64_t what;
        std::vector<Key> keys;
        int64_t done;
        int64_t add;     // CopyAdd starts at 7
        int64_t area;    // CopyArea starts at 0
        int click = -1;  // a row clicked before the keys
    };
    const Case cases[] = {
        {"Down twice, Return", dialogs::kCopySong, {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
         dialogs::kCopyConfirmed, 2, 0},
        {"End, keypad Enter", dialogs::kCopyPreset, {{Qt::Key_End}, {Qt::Key_Enter, Qt::KeypadModifier}},
         dialogs::kCopyConfirmed, 901, 0},
        // The next preset copy opens on "All" again, already chosen: still the whole preset.
        {"Return, a second preset copy in a row", dialogs::kCopyPreset, {{Qt::Key_Return}},
         dialogs::kCopyConfirmed, 0, 0},
        {"Down, Escape", dialogs::kCopySetlist, {{Qt::Key_Down}, {Qt::Key_Escape}}, dialogs::kCopyCancelled, 7, 0},
        {"Tab to CANCEL, Return", dialogs::kCopySwitch, {{Qt::Key_Down}, {Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Return}},
         dialogs::kCopyCancelled, 7, 0},
        {"Shift+Tab to CANCEL, Space", dialogs::kCopySong,
         {{Qt::Key_Down}, {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space}}, dialogs::kCopyCancelled, 7, 0},
        {"Tab to COPY, Space", dialogs::kCopySong, {{Qt::Key_Down}, {Qt::Key_Tab}, {Qt::Key_Space}},
         dialogs::kCopyConfirmed, 1, 0},
        // The part: Tab from the list to the chosen one, Down to the next, Return.
        {"Tab to the part, Down, Return", dialogs::kCopyPreset,
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Tab}, {Qt::Key_Down}, {Qt::Key_Down},
          {Qt::Key_Return}},
         dialogs::kCopyConfirmed, 3, dialogs::kPartMidi},
        // A click on a row after the focus went to CANCEL: the list has it again.
        {"Shift+Tab, click row 3, Down, Return", dialogs::kCopySetlist,
         {{Qt::Key_Down}, {Qt::Key_Return}}, dialogs::kCopyConfirmed, 4, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::CopyAdd = 7;
        Module1::CopyArea = 0;
        showDialog(c.what, [&c](WindowCopy& d) {
            support::activate(&d);  // as the window system does
            EXPECT_EQ(focused(), "Lbx_Copy");
            if (c.click >= 0) {
                support::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
                support::clickRow(d.Lbx_Copy, c.click);
                EXPECT_EQ(focused(), "Lbx_Copy");
            }
            for (const Key& k : c.keys)
                support::pressKey(k.key, k.modifiers);
        });
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Module1::CopyDone, c.done);
        EXPECT_EQ(Module1::CopyAdd, c.add);
        EXPECT_EQ(Module1::CopyArea, c.area);
    }
}

// Tab and Shift+Tab go round the dialog's controls in the order they are read: the list,
// the part that is on (presets only), COPY, CANCEL. Each opening starts in the list, and
// Tab enters the part box at the part that is on, however it was chosen before.
TEST(CopyDialogKeys, TabGoesRoundTheListThePartAndTheButtons)
{
    Module1::reset();
    // An earlier preset copy left with the focus on "Title", pressed and released off it, so
    // that "All" stayed on.
    showDialog(dialogs::kCopyPreset, [](WindowCopy& d) {
        support::activate(&d);
        QTest::mousePress(d.Rb_Ttl, Qt::LeftButton);
        QTest::mouseRelease(d.Rb_Ttl, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        EXPECT_EQ(focused(), "Rb_Ttl");
        EXPECT_TRUE(d.Rb_All->isChecked());
        support::pressKey(Qt::Key_Escape);
    });
    struct Case {
        int64_t what;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {dialogs::kCopyPreset, {"Lbx_Copy", "Rb_All", "Btn_Copy", "Btn_Cancel"}},
        {dialogs::kCopySwitch, {"Lbx_Copy", "Btn_Copy", "Btn_Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> forward;
        std::vector<std::string> backward;
        showDialog(c.what, [&](WindowCopy& d) {
            support::activate(&d);
            for (size_t k = 0; k < c.order.size(); ++k) {
                forward.push_back(focused());
                support::pressKey(Qt::Key_Tab);
            }
            forward.push_back(focused());
            for (size_t k = 0; k < c.order.size(); ++k) {
                support::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
                backward.push_back(focused());
            }
            // A part chosen by its label is where Tab enters the box.
            if (c.what == dialogs::kCopyPreset) {
                QTest::mouseClick(d.Label4, Qt::LeftButton);
                support::pressKey(Qt::Key_Tab);
                EXPECT_EQ(focused(), "Rb_Ttl");
            }
            support::pressKey(Qt::Key_Escape);
        });
        std::vector<std::string> round = c.order;
        round.push_back(c.order.front());
        EXPECT_EQ(forward, round);
        std::vector<std::string> back(round.rbegin() + 1, round.rend());
        EXPECT_EQ(backward, back);
    }
}

// The main window closed while the dialog is open, a target and a part chosen: the dialog
// closes as a cancel, the program quits, and the page's copy timer, started once the
// dialog returned, ends without copying.
TEST(CopyDialogClose, ClosingTheMainWindowClosesTheDialogAndCopiesNothing)
{
    const QString copyTo = QString::fromLatin1(model::record_menu::kMenuCopy);
    struct Case {
        const char* name;
        int page;
        std::function<void(Main&)> request;
        std::function<toolkit::Timer*(Main&)> timer;
    };
    const Case cases[] = {
        {"preset", 1, [&](Main& m) { m.Ctn_Pst1->Lbx_PstPst->onContextualMenuAction(copyTo); },
         [](Main& m) { return m.Ctn_Pst1->Tmr_CopyPst; }},
        {"song", 2, [&](Main& m) { m.Ctn_Ss1->Lbx_SsSng->onContextualMenuAction(copyTo); },
         [](Main& m) { return m.Ctn_Ss1->Tmr_CopySng; }},
        {"setlist", 2, [&](Main& m) { m.Ctn_Ss1->Lbx_SsSet->onContextualMenuAction(copyTo); },
         [](Main& m) { return m.Ctn_Ss1->Tmr_CopySet; }},
        {"switch", 3, [&](Main& m) { m.Ctn_Sw1->Ovl_SwSw[0]->onContextualMenuAction(copyTo); },
         [](Main& m) { return m.Ctn_Sw1->Tmr_CopySw; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        support::ConnectedMain connected;
        Main& m = connected.window;
        m.ActMainBtn(c.page);
        const auto before = model::ImageSnapshot::capture();
        const QString status = m.Lbl_Status->text();
        bool closed = false;
        whenDialogShown([&](WindowCopy& d) {
            d.Lbx_Copy->setSelectedRow(9);
            QTest::mouseClick(d.Label3, Qt::LeftButton);  // "MIDI", for a preset
            m.close();
            closed = true;
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(Module1::CopyDone, dialogs::kCopyCancelled);
        });
        c.request(m);
        ASSERT_TRUE(closed);
        EXPECT_FALSE(WindowCopy::instance().isVisible());
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(Module1::ForceQuit, 1);
        EXPECT_TRUE(support::quitPending());
        QElapsedTimer waited;
        waited.start();
        while (c.timer(m)->isRunning() && waited.elapsed() < 3000)
            QTest::qWait(10);
        EXPECT_FALSE(c.timer(m)->isRunning());
        EXPECT_TRUE(model::ImageSnapshot::capture() == before);
        EXPECT_EQ(m.Lbl_Status->text(), status);
        EXPECT_EQ(Module1::CopyDone, dialogs::kCopyWaiting);
        support::endPendingQuit();
    }
}

// A copy that is closed without COPY, then at once a copy of another kind that is
// confirmed, before the first page's timer has ticked (a quick user, a busy loop): the
// first timer stops with nothing copied and only the second copy lands, on its own target.
TEST(CopyAcrossPages, AnAnswerReachesOnlyTheTimerOfThePageThatAsked)
{
    enum class Kind { Preset, Song, Setlist, Switch };
    enum class Close { Escape, CloseButton, Cancel };
    struct Case {
        const char* name;
        Kind first;
        Close close;
        Kind second;
    };
    const Case cases[] = {
        {"preset by Escape, then song", Kind::Preset, Close::Escape, Kind::Song},
        {"preset by the close button, then song", Kind::Preset, Close::CloseButton, Kind::Song},
        {"song by Escape, then preset", Kind::Song, Close::Escape, Kind::Preset},
        {"switch by CANCEL, then setlist", Kind::Switch, Close::Cancel, Kind::Setlist},
    };
    constexpr int kTarget = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        support::ConnectedMain connected;
        Main& m = connected.window;
        Ctn_Pst& pst = *m.Ctn_Pst1;
        Ctn_Ss& ss = *m.Ctn_Ss1;
        Ctn_Sw& sw = *m.Ctn_Sw1;
        // Sources: preset 3, song 4, setlist 2, switch 0; each differs from every target.
        pst.Lbx_PstPst->setSelectedRow(3);
        ss.Lbx_SsSng->setSelectedRow(4);
        ss.Lbx_SsSet->setSelectedRow(2);
        Module1::DataPst[3][20] ^= 0x5A;
        Module1::DataSng[4][20] ^= 0x5A;
        Module1::DataSet[2][20] ^= 0x5A;
        Module1::DataSw[0][100] ^= 0x5A;
        const auto before = model::ImageSnapshot::capture();

        const QString copyTo = QString::fromLatin1(model::record_menu::kMenuCopy);
        auto request = [&](Kind kind) {
            switch (kind) {
            case Kind::Preset:
                m.ActMainBtn(1);
                pst.Lbx_PstPst->onContextualMenuAction(copyTo);
                break;
            case Kind::Song:
                m.ActMainBtn(2);
                ss.Lbx_SsSng->onContextualMenuAction(copyTo);
                break;
            case Kind::Setlist:
                m.ActMainBtn(2);
                ss.Lbx_SsSet->onContextualMenuAction(copyTo);
                break;
            case Kind::Switch:
                m.ActMainBtn(3);
                sw.Ovl_SwSw[0]->onContextualMenuAction(copyTo);
                break;
            }
        };
        // The first dialog: the target row chosen, then closed without COPY.
        whenDialogShown([&c](WindowCopy& d) {
            d.Lbx_Copy->setSelectedRow(kTarget);
            switch (c.close) {
            case Close::Escape: QTest::keyClick(d.Lbx_Copy, Qt::Key_Escape); break;
            case Close::CloseButton: d.close(); break;
            case Close::Cancel: QTest::mouseClick(d.Btn_Cancel, Qt::LeftButton); break;
            }
        });
        request(c.first);
        // The second dialog: COPY on the same row.
        whenDialogShown([](WindowCopy& d) {
            d.Lbx_Copy->setSelectedRow(kTarget);
            QTest::mouseClick(d.Btn_Copy, Qt::LeftButton);
        });
        request(c.second);

        const std::vector<toolkit::Timer*> timers = {pst.Tmr_CopyPst, ss.Tmr_CopySng, ss.Tmr_CopySet,
                                                     sw.Tmr_CopySw};
        auto anyRunning = [&timers] {
            return std::any_of(timers.begin(), timers.end(), [](toolkit::Timer* t) { return t->isRunning(); });
        };
        QElapsedTimer waited;
        waited.start();
        while (anyRunning() && waited.elapsed() < 3000)
            QTest::qWait(10);
        EXPECT_FALSE(anyRunning());

        auto expected = before;
        const int area = c.second == Kind::Preset  ? Module1::AreaPst
                         : c.second == Kind::Song  ? Module1::AreaSng
                                                   : Module1::AreaSet;
        const int source = c.second == Kind::Preset ? 3 : c.second == Kind::Song ? 4 : 2;
        const auto from = before.record(area, source);
        std::copy(from.begin(), from.end(), expected.record(area, kTarget).begin());
        EXPECT_TRUE(model::ImageSnapshot::capture() == expected);
        std::vector<int> changedPresets;
        for (int p = 0; p <= Module1::kGlobalPreset; ++p)
            if (Module1::DataPst[static_cast<size_t>(p)] != before.pst[static_cast<size_t>(p)])
                changedPresets.push_back(p);
        EXPECT_EQ(changedPresets, area == Module1::AreaPst ? std::vector<int>{kTarget} : std::vector<int>{});
        EXPECT_EQ(m.Lbl_Status->text().toStdString(), "Copy completed");
        EXPECT_EQ(Module1::CopyDone, dialogs::kCopyWaiting);
    }
}

}  // namespace
