// The copy dialog shown modally over the main window: its keys, and the answer of one copy
// reaching only the copy timer of the page that asked for it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "connected_main.h"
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

TEST(CopyDialogKeys, ReturnPressesCopyAndEscapePressesCancel)
{
    Module1::reset();
    WindowCopy& dialog = WindowCopy::instance();
    EXPECT_TRUE(dialog.Btn_Copy->isDefault());
    EXPECT_FALSE(dialog.Btn_Copy->isCancelButton());
    EXPECT_FALSE(dialog.Btn_Cancel->isDefault());
    EXPECT_TRUE(dialog.Btn_Cancel->isCancelButton());

    struct Case {
        Qt::Key key;
        int64_t done;
        int64_t add;
    };
    // CopyAdd starts at 3; the row chosen in the dialog is 41.
    for (const Case c : {Case{Qt::Key_Return, dialogs::kCopyConfirmed, 41},
                         Case{Qt::Key_Enter, dialogs::kCopyConfirmed, 41},
                         Case{Qt::Key_Escape, dialogs::kCopyCancelled, 3}}) {
        SCOPED_TRACE(c.key);
        Module1::CopyAdd = 3;
        showDialog(dialogs::kCopySong, [&c](WindowCopy& d) {
            d.Lbx_Copy->setSelectedRow(41);
            d.Lbx_Copy->setFocus();
            QTest::keyClick(d.Lbx_Copy, c.key);  // the key goes where the focus is: the list
        });
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Module1::CopyDone, c.done);
        EXPECT_EQ(Module1::CopyAdd, c.add);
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
