// The switch page inside the main window: every change the page makes to a title or a
// whole switch reaches the preset page's IA combination box through Main.ChangeSwTtl,
// and the box never shows a title the image no longer holds.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "dialogs/window_copy.h"
#include "support/copy_dialog_user.h"
#include "link_fakes.h"
#include "model/module1.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

class SwitchInMain : public testing::Test {
protected:
    SwitchInMain()
    {
        Module1::reset();
        main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
        for (int t = 0; t < Main::kSpinnerTicks; ++t)
            main->Tmr_Open_Action();
        main->Tmr_Connect_Action();
        main->ActMainBtn(3);
    }
    ~SwitchInMain() override { main.reset(); }

    Ctn_Sw& sw() { return *main->Ctn_Sw1; }
    Ctn_Pst& pst() { return *main->Ctn_Pst1; }
    // The preset page shows switch page p in its IA box.
    void presetShows(int p)
    {
        pst().NrPgOnPst = p;
        pst().FillComb();
    }

    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    std::unique_ptr<Main> main;
};

TEST_F(SwitchInMain, TitlesDefaultsAndCopiesReachTheIaBox)
{
    presetShows(0);
    QTest::mouseClick(sw().Txf_SwSw03, Qt::LeftButton);
    sw().Txf_SwSw03->selectAll();
    QTest::keyClicks(sw().Txf_SwSw03, q("Lead"));
    EXPECT_EQ(pst().Lbl_PstSw03->text(), q("Lead"));
    QTest::mouseClick(sw().Txf_SwSw12, Qt::LeftButton);
    sw().Txf_SwSw12->selectAll();
    QTest::keyClicks(sw().Txf_SwSw12, q("Tail"));
    EXPECT_EQ(pst().Lbl_PstSw12->text(), q("Tail"));
    EXPECT_EQ(pst().Lbl_PstSw03->text(), q("Lead"));
    QTest::mouseClick(sw().Txf_SwSw03, Qt::LeftButton);
    sw().TxF_SwPgTtl->selectAll();
    QTest::keyClicks(sw().TxF_SwPgTtl, q("Stage"));
    EXPECT_EQ(pst().Lbl_PstPgTtl->text(), q("Stage"));

    EXPECT_TRUE(sw().Ovl_SwSw03->onContextualMenuAction(q("Set to Default")));
    EXPECT_EQ(pst().Lbl_PstSw03->text(), q("Preset3"));

    // A copy onto page 4 while the preset page shows page 4.
    presetShows(3);
    sw().showCopyDialog = support::copyToRow(40);
    sw().Ovl_SwSw03->onContextualMenuAction(q("Copy to"));
    sw().Tmr_CopySw->onAction();
    EXPECT_EQ(pst().Lbl_PstSw05->text(), q("Preset3"));
}

TEST_F(SwitchInMain, ReadAndWriteLeaveTheIaBoxWithTheImagesTitles)
{
    ASSERT_EQ(Module1::ConnectDevice, 2);
    auto& titles = emulator.record(Module1::AreaPgTtl, 0);
    std::fill(titles.begin(), titles.end(), uint8_t{' '});
    for (int p = 0; p < 16; ++p) {
        const std::string t = "Dev." + std::to_string(p);
        std::copy(t.begin(), t.end(), titles.begin() + 16 * p);
    }
    const std::string remote = "Remote          ";
    std::copy(remote.begin(), remote.end(), emulator.record(Module1::AreaSw, 0).begin() + 112);

    presetShows(0);
    EXPECT_TRUE(sw().Ovl_SwSw01->onContextualMenuAction(q("Read from TRISOR X6")));
    EXPECT_EQ(pst().Lbl_PstSw01->text(), q("Remote"));
    EXPECT_EQ(pst().Lbl_PstPgTtl->text(), q("Dev.0"));

    // The write sends the controller's titles of the other pages back to it and leaves the
    // image's titles as they are: no title changed, so the preset page, whether it shows the
    // page written or another, keeps its box and its "HOLD switches" tick.
    for (const int shown : {5, 0}) {
        SCOPED_TRACE(shown);
        presetShows(shown);
        pst().Cbx_PstHldSw->setChecked(true);
        const QString before = pst().Lbl_PstPgTtl->text();
        EXPECT_TRUE(sw().Ovl_SwSw01->onContextualMenuAction(q("Write to TRISOR X6")));
        EXPECT_EQ(emulator.record(Module1::AreaPgTtl, 0)[16 * 5], uint8_t{'D'});
        EXPECT_TRUE(pst().Cbx_PstHldSw->isChecked());
        EXPECT_EQ(pst().Lbl_PstPgTtl->text(), before);
    }
    EXPECT_EQ(Module1::TtlPg[5], "Page.6");
    for (int k = 0; k < 5; ++k)
        QTest::mouseClick(sw().Btn_SwPgUp, Qt::LeftButton);
    EXPECT_EQ(sw().TxF_SwPgTtl->text(), q("Page.6"));
}

TEST_F(SwitchInMain, DeviceListChangeKeepsTheSwitchPagesGuardAsItFoundIt)
{
    // A device title change that arrives while the switch page holds its guard (a read
    // waiting for the controller) leaves the guard set.
    sw().SwDisplaying = 1;
    main->ChangeDev();
    EXPECT_EQ(sw().SwDisplaying, 1);
    sw().SwDisplaying = 0;
    main->ChangeDev();
    EXPECT_EQ(sw().SwDisplaying, 0);
}

}  // namespace
