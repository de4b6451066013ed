// The main window's device refresh on the switch action editor: after a device title or
// PC# offset changed, the MIDI list and popups show message 0 with the new title and
// program numbers, and nothing in the switch record changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

TEST(SwActionDeviceRefresh, NewTitleAndOffsetReachTheListAndPopups)
{
    // Device 2, and device 16, the last entry of every device table.
    for (const int device : {1, 15}) {
        SCOPED_TRACE(device);
        Module1::reset();
        testsupport::ControllerEmulator emulator;
        testsupport::RecordingPrompt prompt;
        testsupport::InstantPump pump;
        emulator.setPresent(false);
        auto window = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
        Ctn_Sw& page = *window->Ctn_Sw1;
        const auto d = static_cast<Module1::Byte>(device);

        // Page 2, switch 1 (IA "Loop.1"): message 0 a PC to the device, message 3 a CC to it.
        auto& rec = Module1::DataSw[12];
        const Module1::Byte pc[5] = {1, d, 0, 9, 127};
        const Module1::Byte cc[5] = {2, d, 7, 1, 2};
        std::copy(pc, pc + 5, rec.begin() + 16);
        std::copy(cc, cc + 5, rec.begin() + 31);
        Module1::DevOffSet[d] = 0;
        page.NrPgOnSw = 1;
        page.ActSw(0);
        page.Lbx_SwMidi->setSelectedRow(3);
        ASSERT_EQ(page.RowMidi, 3);
        EXPECT_EQ(page.Lbx_SwMidi->cell(0, 4), q("On.PC# (009)"));

        const std::array<Module1::Byte, 128> before = rec;
        const auto title = Module1::DataDevTtl.begin() + 16 * device;
        std::fill(title, title + 16, Module1::Byte{' '});
        std::copy_n("  Amp", 5, title);
        Module1::DevOffSet[d] = 1;
        window->ChangeDev();

        EXPECT_EQ(page.RowMidi, 0);
        EXPECT_EQ(page.SwDisplaying, 0);
        EXPECT_EQ(page.Lbx_SwMidi->selectedRow(), 0);
        EXPECT_EQ(page.Lbx_SwMidi->cell(0, 2), q("Device (Amp)"));
        EXPECT_EQ(page.Lbx_SwMidi->cell(0, 4), q("On.PC# (010)"));
        EXPECT_EQ(page.Lbx_SwMidi->cell(0, 5), q("Off.PC# (128)"));
        EXPECT_EQ(page.Lbx_SwMidi->cell(3, 2), q("Device (Amp)"));
        EXPECT_EQ(page.Dcb_SwMidi2->text(device), q("Amp"));
        EXPECT_EQ(page.Dcb_SwMidi2->selectedRow(), device);
        EXPECT_EQ(page.Dcb_SwMidi4->selectedText(), q("010"));
        EXPECT_EQ(page.Dcb_SwMidi4->text(0), q("001"));
        EXPECT_EQ(rec, before);
        window.reset();
    }
}

}  // namespace
