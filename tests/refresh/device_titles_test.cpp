// A device title reaches every control that shows it, whether the user typed it into the
// global page's device list or it came with a device list read from the controller: the
// device list, the MIDI box's cells and popups, the MIDI messages of the preset page and of
// both halves of the switch page, and the preset's pedal device once the preset is shown
// again. Device index 3 is neither device 0 nor the device selected last (index 5).
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "busy_editor.h"

namespace refresh {
namespace {

class DeviceTitle;

struct TitleCase {
    const char* name;
    void (DeviceTitle::*change)();  // gives device 3 the title "Amp Rack"
    int rowDevAfter;                          // the device the list shows afterwards
};

class DeviceTitle : public BusyEditor, public testing::WithParamInterface<TitleCase> {
public:
    void typeTitle()
    {
        glb().Lbx_GlbDev->onCellClick(kDevice, 1, 0, 0);
        glb().Lbx_GlbDev->setSelectedRow(kDevice);
        ASSERT_EQ(glb().Txf_GlbDevTtl->text(), q("Device.04"));
        glb().Txf_GlbDevTtl->setFocus();
        glb().Txf_GlbDevTtl->selectAll();
        QTest::keyClicks(glb().Txf_GlbDevTtl, q("Amp Rack"));
    }
    void readList()
    {
        ASSERT_EQ(Module1::ConnectDevice, 2);
        auto& titles = emulator().record(Module1::AreaDevTtl, 0);
        titles.assign(256, ' ');
        for (int d = 0; d < 16; ++d) {
            const std::string t = d == kDevice ? "Amp Rack" : "Remote." + std::to_string(d + 1);
            std::copy(t.begin(), t.end(), titles.begin() + 16 * d);
        }
        emulator().record(Module1::AreaDevInfo, 0) =
            std::vector<uint8_t>(Module1::DataDevInfo.begin(), Module1::DataDevInfo.end());
        EXPECT_TRUE(glb().Lbx_GlbDev->onContextualMenuAction(q("Read Device List from TRISOR X6")));
    }
};

TEST_P(DeviceTitle, ReachesEveryControlThatShowsIt)
{
    const TitleCase& c = GetParam();
    main().ActMainBtn(kGlb);
    const QString other = glb().Lbx_GlbDev->cell(kDeviceRow, 1);
    (this->*c.change)();
    const QString named = q("Device (Amp Rack)");

    Ctn_Glb& g = glb();
    EXPECT_EQ(Module1::TtlDev[kDevice], "Amp Rack");
    EXPECT_EQ(g.RowDev, c.rowDevAfter);
    EXPECT_EQ(g.Lbx_GlbDev->cell(kDevice, 1), q("Amp Rack"));
    EXPECT_EQ(g.Lbx_GlbMidi->cell(2, 2), named);  // XPDL device
    EXPECT_EQ(g.Lbx_GlbMidi->cell(3, 1), named);  // Tempo CC device
    ASSERT_EQ(g.RowMidi, 2);                      // the XPDL row is edited: its device popup
    EXPECT_EQ(g.Dcb_GlbMidi2->text(kDevice), q("Amp Rack"));
    EXPECT_EQ(g.Dcb_GlbMidi2->selectedRow(), kDevice);

    Ctn_Pst& p = pst();
    EXPECT_EQ(p.Lbx_PstMidi->cell(1, 2), named);
    EXPECT_EQ(p.Dcb_PstMidi2->text(kDevice), q("Amp Rack"));

    Ctn_Sw& s = sw();
    ASSERT_EQ(s.NorHld, 1);
    EXPECT_EQ(s.Lbx_SwMidi->cell(0, 2), named);
    EXPECT_EQ(s.Lbx_SwMidi->cell(1, 2), named);
    EXPECT_EQ(s.Dcb_SwMidi2->text(kDevice), q("Amp Rack"));

    // Where the title shows next: the Tempo CC row's popup, the Normal half, the pedal device
    // of the preset shown again.
    g.Lbx_GlbMidi->setSelectedRow(3);
    EXPECT_EQ(g.Dcb_GlbMidi1->text(kDevice), q("Amp Rack"));
    s.Dcb_SwProp1->setSelectedRow(0);
    EXPECT_EQ(s.Lbx_SwMidi->cell(0, 2), named);
    EXPECT_EQ(s.Dcb_SwMidi2->text(kDevice), q("Amp Rack"));
    p.Lbx_PstPst->setSelectedRow(kPreset + 1);
    p.Lbx_PstPst->setSelectedRow(kPreset);
    EXPECT_EQ(p.Dcb_PstXpdl2->text(kDevice), q("Amp Rack"));
    EXPECT_EQ(p.Dcb_PstXpdl2->selectedRow(), kDevice);

    if (c.rowDevAfter == kDevice) {  // typed: the other devices keep their titles
        EXPECT_EQ(g.Lbx_GlbDev->cell(kDeviceRow, 1), other);
    }
}

const TitleCase kCases[] = {
    {"Typed", &DeviceTitle::typeTitle, kDevice},
    {"ReadFromTheController", &DeviceTitle::readList, 0},
};

INSTANTIATE_TEST_SUITE_P(BothWays, DeviceTitle, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TitleCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace refresh
