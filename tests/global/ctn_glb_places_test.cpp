// The global settings page as made: every control in its frame, at its place and size in
// page coordinates, with its text and font at creation, as the form's drawings give them.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/global/ctn_glb.h"
#include "support/form_places.h"
#include "support/quiet_hub.h"

namespace {

using support::Place;

// The four numbers in a row are x, y, width and height, measured from the page's corner even when
// the row names a frame: Lbx_GlbAud at 30, 522 stands 20 right of and 20 below the corner of
// Rr_Pst3 at 10, 502.
const std::vector<Place>& globalPlaces()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In the last two groups each caption sits 3 right of and 21 above its field:
    // Dcb_GlbMidi1 at 173, 161 has Lbl_GlbMidi1 at 176, 140. Moving a field means moving its
    // caption's row too.
    static const std::vector<Place> places = {
        {"Rr_Pst5", "", 10, 35, 1140, 435},
        {"Rr_Pst3", "", 10, 502, 500, 154},
        {"Rr_Pst4", "", 545, 502, 605, 154},

        {"Lbl_PstBg6", "", 40, 11, 180, 20, "MIDI", {15, true}},
        {"Lbl_PstBg7", "Rr_Pst5", 55, 45, 180, 20, "General Setting", {15}},
        {"Lbl_PstBg8", "Rr_Pst5", 55, 190, 180, 20, "Device List", {15}},
        {"Lbl_PstBg9", "Rr_Pst5", 55, 363, 180, 20, "MIDI SysEx Messages", {15}},
        {"Label1", "Rr_Pst5", 510, 364, 405, 20, "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7", {14, false, true}},
        {"Lbl_PstBg4", "", 40, 482, 180, 20, "AUDIO", {15, true}},
        {"Lbl_PstBg5", "", 575, 482, 180, 20, "OTHERS", {15, true}},

        {"Lbx_GlbMidi", "Rr_Pst5", 30, 70, 1100, 66, {}, {14}},
        {"Lbx_GlbDev", "Rr_Pst5", 30, 215, 900, 82, {}, {14}},
        {"Lbx_GlbSys", "Rr_Pst5", 30, 388, 900, 66, {}, {14}},
        {"Lbx_GlbAud", "Rr_Pst3", 30, 522, 305, 114, {}, {14}},
        {"Lbx_GlbOth", "Rr_Pst4", 565, 520, 350, 114, {}, {14}},

        {"Dcb_GlbMidi1", "Rr_Pst5", 173, 161, 184, 22, "", {14}},
        {"Dcb_GlbMidi2", "Rr_Pst5", 381, 161, 184, 22, "", {14}},
        {"Dcb_GlbMidi3", "Rr_Pst5", 589, 161, 126, 22, "", {14}},
        {"Dcb_GlbMidi4", "Rr_Pst5", 735, 161, 128, 22, "", {14}},
        {"Dcb_GlbMidi5", "Rr_Pst5", 885, 161, 117, 22, "", {14}},
        {"Dcb_GlbMidi6", "Rr_Pst5", 1020, 161, 90, 22, "", {14}},
        {"Txf_GlbDevTtl", "Rr_Pst5", 162, 322, 170, 22, "", {14}},
        {"Dcb_GlbDev1", "Rr_Pst5", 402, 322, 110, 22, "", {14}},
        {"Dcb_GlbDev2", "Rr_Pst5", 534, 322, 110, 22, "", {14}},
        {"Dcb_GlbDev3", "Rr_Pst5", 666, 322, 110, 22, "", {14}},
        {"Dcb_GlbDev4", "Rr_Pst5", 798, 322, 110, 22, "", {14}},
        {"Dcb_GlbAud", "Rr_Pst3", 362, 602, 120, 22, "", {14}},
        {"Dcb_GlbOth", "Rr_Pst4", 942, 602, 180, 22, "", {14}},

        {"Lbl_GlbMidi1", "Rr_Pst5", 176, 140, 130, 20, "Null", {13}},
        {"Lbl_GlbMidi2", "Rr_Pst5", 384, 140, 130, 20, "Null", {13}},
        {"Lbl_GlbMidi3", "Rr_Pst5", 592, 140, 130, 20, "Null", {13}},
        {"Lbl_GlbMidi4", "Rr_Pst5", 738, 140, 130, 20, "Null", {13}},
        {"Lbl_GlbMidi5", "Rr_Pst5", 888, 140, 130, 20, "Null", {13}},
        {"Lbl_GlbMidi6", "Rr_Pst5", 1023, 140, 80, 20, "Null", {13}},
        {"Lbl_GlbDev0", "Rr_Pst5", 165, 301, 80, 20, "Device Title", {14}},
        {"Lbl_GlbDev1", "Rr_Pst5", 405, 301, 120, 20, "Port", {13}},
        {"Lbl_GlbDev2", "Rr_Pst5", 537, 301, 120, 20, "Channel", {13}},
        {"Lbl_GlbDev3", "Rr_Pst5", 669, 301, 120, 20, "PC# Offset", {13}},
        {"Lbl_GlbDev4", "Rr_Pst5", 801, 301, 120, 20, "Max. Scroll PC#", {13}},
        {"Lbl_GlbAud", "Rr_Pst3", 365, 581, 120, 20, "Null", {13}},
        {"Lbl_GlbOth", "Rr_Pst4", 945, 581, 120, 20, "Null", {13}},
    };
    return places;
}

TEST(GlobalPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Qt cannot construct a widget without a QApplication, so the test has to stop here rather
    // than go on to build the page.
    ASSERT_NE(QApplication::instance(), nullptr);
    // Declared before the page that is constructed with it, so the page is destroyed first.
    support::QuietHub hub;
    // DisplayInitial is not called, which is why the captions over the popups are still expected
    // to read "Null".
    Ctn_Glb page(hub);
    // Holds the page by reference, so it must not be used after the page is gone.
    const auto find = [&page](const std::string& name) { return page.control(QString::fromStdString(name)); };
    // 3 frames, 7 headings and notes, 5 lists, 13 fields and 13 captions. A control added to the
    // form needs a row in the table and a new count here.
    EXPECT_EQ(globalPlaces().size(), 41u);
    support::expectPlaces(page, globalPlaces(), find);
    support::expectEveryControlPlaced(page, globalPlaces(), find);
    // The SysEx table's sixteen byte columns share the 768 pixels right of its first.
    std::vector<int> sysex(17, 48);
    // The name column takes what the bytes leave: 132 + 16 * 48 = 900, the width of Lbx_GlbSys.
    sysex[0] = 132;
    // Each list's columns add up to its width in the table, for example 180 + 125 = 305 for
    // Lbx_GlbAud, so a change to one calls for a change to the other.
    support::expectColumns({{"Lbx_GlbMidi", {143, 208, 208, 146, 148, 137, 110}},
                            {"Lbx_GlbDev", {132, 240, 132, 132, 132, 132}},
                            {"Lbx_GlbSys", sysex},
                            {"Lbx_GlbAud", {180, 125}},
                            {"Lbx_GlbOth", {180, 170}}},
                           find);
}

}  // namespace
