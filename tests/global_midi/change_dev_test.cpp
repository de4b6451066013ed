// The MIDI box inside the main window: a device title, a PC# offset and a device list read
// reach the preset page's MIDI messages through Main.ChangeDev.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

class MidiBoxInMain : public testing::Test {
protected:
    MidiBoxInMain()
    {
        Module1::reset();
        emulator.setPresent(false);
        main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
    }
    ~MidiBoxInMain() override { main.reset(); }

    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    std::unique_ptr<Main> main;
};

TEST_F(MidiBoxInMain, TitlesOffsetsAndADeviceReadRedrawThePresetMessages)
{
    Ctn_Glb& g = *main->Ctn_Glb1;
    Ctn_Pst& p = *main->Ctn_Pst1;
    // The factory preset's first message is a PC to device 1, which counts from 1.
    ASSERT_EQ(p.Lbx_PstMidi->cell(0, 3), q("PC# (001)"));
    ASSERT_TRUE(p.Lbx_PstMidi->cell(0, 2).contains(q("Device.01")));

    p.Lbx_PstMidi->setSelectedRow(4);
    g.Txf_GlbDevTtl->setText(q("Looper"));
    EXPECT_TRUE(p.Lbx_PstMidi->cell(0, 2).contains(q("Looper")));
    EXPECT_EQ(p.RowMidi, 0);
    EXPECT_EQ(p.PstDisplaying, 0);

    g.Dcb_GlbDev[2]->setSelectedRow(0);  // PC# offset 0
    EXPECT_EQ(p.Lbx_PstMidi->cell(0, 3), q("PC# (000)"));

    // A device list read from the controller: the new title reaches the preset page.
    emulator.setPresent(true);
    Module1::ConnectDevice = 2;
    auto& titles = emulator.record(6, 0);
    titles.assign(256, ' ');
    const std::string unit = "Unit A";
    std::copy(unit.begin(), unit.end(), titles.begin());
    emulator.record(7, 0).assign(256, 0);
    emulator.record(7, 0)[2] = 1;
    EXPECT_TRUE(g.Lbx_GlbDev->onContextualMenuAction(q("Read Device List from TRISOR X6")));
    EXPECT_TRUE(p.Lbx_PstMidi->cell(0, 2).contains(q("Unit A")));
    EXPECT_EQ(p.Lbx_PstMidi->cell(0, 3), q("PC# (001)"));
    EXPECT_EQ(g.Lbx_GlbDev->cell(0, 1), q("Unit A"));
}

}  // namespace
