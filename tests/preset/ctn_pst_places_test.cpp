// The preset page as made: every control in its frame, at its place and size in page
// coordinates, with its text and font at creation, as the form's drawings give them.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/preset/ctn_pst.h"
#include "support/form_places.h"
#include "support/quiet_hub.h"

namespace {

using support::Place;

// Gives two digits for 1 to 99, so 7 becomes "07", as the control names spell it.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Builds the expected table: controls with individual places are written out, and the regular
// groups are computed from their spacing. A row holds name, frame (empty for the page itself),
// left, top, width and height, then text and font where they are given. Coordinates count from the
// page even for a control inside a frame.
std::vector<Place> presetPlaces()
{
    // These 49 rows, 24 for the switches, 12 for the pedals and 62 for the routing strip make the
    // 147 that the test expects.
    std::vector<Place> places = {
        // Frames, and the captions 30 right of and 25 above their regions.
        {"Rr_Rout", "", 260, 35, 890, 194},
        {"Rr_BpmVol", "", 10, 265, 228, 166},
        {"Rr_PstMidi", "", 260, 265, 890, 166},
        {"Rr_PstXpdl", "", 10, 470, 258, 190},
        {"Rr_PstSw1", "", 290, 470, 724, 190},
        {"Rr_PstSw2", "", 1030, 470, 120, 190},
        {"Rr_Pst7", "Rr_PstSw1", 307, 509, 214, 55},
        {"Lbl_PstBg1", "", 40, 10, 180, 20, "PRESET LIST", {15, true}},
        {"Lbl_PstBg2", "", 290, 10, 180, 20, "ROUTING", {15, true}},
        {"Lbl_PstBg3", "", 40, 240, 180, 20, "TITLE / BPM / VOLUME", {15, true}},
        {"Lbl_PstBg4", "", 290, 240, 180, 20, "MIDI", {15, true}},
        {"Lbl_PstBg5", "", 40, 445, 180, 20, "XPDL", {15, true}},
        {"Lbl_PstBg6", "", 320, 445, 160, 20, "IA COMBINATION", {15, true}},
        {"Lbl_PresetList4", "", 40, 495, 100, 0, "PRESET LIST", {15, true}},

        // IA combination: page controls and the caption line.
        {"Btn_PstPgDw", "Rr_PstSw1", 332, 480, 40, 25, "-", {17, true}},
        {"Lbl_PstPg", "Rr_PstSw1", 378, 482, 76, 20, "PAGE 1", {18, true}},
        {"Btn_PstPgUp", "Rr_PstSw1", 459, 481, 40, 25, "+", {17, true}},
        {"Lbl_PstPgTtl", "Rr_Pst7", 314, 526, 199, 25, "Page1", {22, true}},
        {"Cbx_PstKeep", "", 490, 450, 20, 15, ""},
        {"Lbl_SwIaOnly", "", 511, 445, 150, 20, "Keep the current page", {14}},
        {"Cbx_PstHldSw", "", 685, 450, 20, 15, ""},
        {"Lbl_SwIaOnly2", "", 706, 445, 180, 20, "Display the HOLD switches", {14}},
        {"Lbl_SwIaOnly1", "", 900, 448, 240, 18, "IA Switch Only (Latched and Link/Pst)\r", {13, false, true}},

        // Title, tempo and volume.
        {"Lbl_PstPstTtl", "Rr_BpmVol", 30, 277, 123, 20, "Preset Title", {13}},
        {"Txf_PstPstTtl", "Rr_BpmVol", 30, 299, 184, 22, "", {14}},
        {"Lbl_PstBpm", "Rr_BpmVol", 38, 331, 60, 20, "BPM", {13}},
        {"Dcb_PstBpm", "Rr_BpmVol", 115, 331, 100, 22, "  Preset", {14}},
        {"Lbl_PstVolA", "Rr_BpmVol", 38, 362, 60, 20, "Volume.A", {13}},
        {"Dcb_PstVol1", "Rr_BpmVol", 115, 362, 100, 22, "  0.0 dB", {14}},
        {"Lbl_PstVolB", "Rr_BpmVol", 38, 393, 60, 20, "Volume.B", {13}},
        {"Dcb_PstVol2", "Rr_BpmVol", 115, 393, 100, 22, "  0.0 dB", {14}},

        // Routing edit buttons, 20 high.
        {"Btn_PstRtLeft", "Rr_Rout", 331, 180, 80, 20, "LEFT", {12, true}},
        {"Btn_PstRtUp", "Rr_Rout", 425, 163, 80, 20, "UP", {12, true}},
        {"Btn_PstRtDown", "Rr_Rout", 425, 195, 80, 20, "DOWN", {12, true}},
        {"Btn_PstRtRight", "Rr_Rout", 519, 180, 80, 20, "RIGHT", {12, true}},
        {"Btn_PstRtSplit", "Rr_Rout", 645, 180, 95, 20, "SPRIT", {12, true}},
        {"Btn_PstRtCarry", "Rr_Rout", 755, 180, 95, 20, "CARRY-OVER", {12, true}},
        {"Btn_PstRtMix", "Rr_Rout", 865, 180, 95, 20, "MIX", {12, true}},
        {"Btn_PstRtDefault", "Rr_Rout", 1000, 180, 90, 20, "DEFAULT", {12, true}},

        // The two lists and the MIDI message editor.
        {"Lbx_PstPst", "", 10, 35, 228, 194, {}, {14}},
        {"Lbx_PstMidi", "Rr_PstMidi", 280, 282, 850, 82, {}, {14}},
        {"Dcb_PstMidi1", "Rr_PstMidi", 432, 392, 100, 22, {}, {14}},
        {"Dcb_PstMidi2", "Rr_PstMidi", 579, 392, 190, 22, {}, {14}},
        {"Dcb_PstMidi3", "Rr_PstMidi", 831, 392, 100, 22, {}, {14}},
        {"Dcb_PstMidi4", "Rr_PstMidi", 979, 392, 100, 22, {}, {14}},
        {"Lbl_PstMidi1", "Rr_PstMidi", 432, 371, 60, 20, "Msg. Type", {13}},
        {"Lbl_PstMidi2", "Rr_PstMidi", 579, 371, 60, 20, "Null", {13}},
        {"Lbl_PstMidi3", "Rr_PstMidi", 831, 371, 60, 20, "Null", {13}},
        {"Lbl_PstMidi4", "Rr_PstMidi", 979, 371, 60, 20, "Null", {13}},
    };

    // Switch ovals 40 x 40 and their labels 116 x 20: 1 to 6 below, 7 to 10 above 3 to 6,
    // 11 below 12 in the second frame, whose labels stand at 1033.
    for (int nn = 1; nn <= 12; ++nn) {
        const std::string parent = nn <= 10 ? "Rr_PstSw1" : "Rr_PstSw2";
        const bool lower = nn <= 6 || nn == 11;
        // Start values for switches 11 and 12, which share one column; the branches below replace
        // them for 1 to 10.
        int ovalLeft = 1070;
        int labelLeft = 1033;
        if (nn <= 6) {
            // Columns are 120 apart. A label starts 38 left of its oval, (116 - 40) / 2, which
            // centres it: for switch 1 both centres are at 352.
            ovalLeft = 332 + 120 * (nn - 1);
            labelLeft = 294 + 120 * (nn - 1);
        } else if (nn <= 10) {
            // Counting from 7 puts switch 7 at 572, the left edge of switch 3 at 332 + 120 * 2.
            ovalLeft = 572 + 120 * (nn - 7);
            labelLeft = 534 + 120 * (nn - 7);
        }
        // In both rows the label starts 29 above its oval, so a label 20 high leaves 9 free
        // between them.
        places.push_back({"Ovl_PstSw" + two(nn), parent, ovalLeft, lower ? 605 : 515, 40, 40});
        places.push_back({"Lbl_PstSw" + two(nn), parent, labelLeft, lower ? 576 : 486, 116, 20, "None", {13}});
    }

    // Expression pedal rows, 30 apart.
    const char* pedalLabels[] = {"Select", "Null", "Null", "Null", "Null", "Null"};
    // The texts the popups carry when the page is created; this test never displays a preset,
    // which would replace them.
    const char* pedalRows[] = {"  Preset", "1234567890123456", "   032", "   127", "   000", "  None"};
    for (int n = 1; n <= 6; ++n) {
        // Row 6 starts at 630 and its popup ends at 652, inside the frame that ends at 660.
        const int top = 480 + 30 * (n - 1);
        places.push_back({"Lbl_PstXpdl" + std::to_string(n), "Rr_PstXpdl", 22, top, 65, 20, pedalLabels[n - 1], {13}});
        places.push_back({"Dcb_PstXpdl" + std::to_string(n), "Rr_PstXpdl", 100, top, 155, 22, pedalRows[n - 1], {14}});
    }

    // Routing cells 32 x 50 and connectors 20 x 50, a step of 52 along each row.
    for (int row = 0; row < 2; ++row) {
        // The cells are 50 high, so the second row starts at 105, where the first one ends.
        const int top = row == 0 ? 55 : 105;
        // Cell 16 starts at 299 + 52 * 15 = 1079 and ends at 1111.
        for (int nn = 1; nn <= 16; ++nn)
            places.push_back({"Cv_Lp" + std::to_string(row) + two(nn), "Rr_Rout", 299 + 52 * (nn - 1), top, 32, 50});
        // A connector fills the 20 between two cells: the first starts at 299 + 32 = 331 and ends
        // at 351, where cell 2 starts. Nothing follows cell 16, so there are only 15.
        for (int nn = 1; nn <= 15; ++nn)
            places.push_back({"Cv_Sg" + std::to_string(row) + two(nn), "Rr_Rout", 331 + 52 * (nn - 1), top, 20, 50});
    }
    return places;
}

TEST(PresetPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Qt widgets need the application object, so the test stops here without one.
    ASSERT_NE(QApplication::instance(), nullptr);
    // Declared before the page that is built on it, so that it is destroyed after the page.
    support::QuietHub hub;
    Ctn_Pst page(hub);
    // Holds a reference to the page, so it must not be used after the page is gone.
    const auto find = [&page](const std::string& name) { return page.control(QString::fromStdString(name)); };
    const auto places = presetPlaces();
    EXPECT_EQ(places.size(), 147u);  // all 148 controls but the copy timer
    support::expectPlaces(page, places, find);
    support::expectEveryControlPlaced(page, places, find);
    // The MIDI columns add up to the list's width of 850. With the list's left edge at 280,
    // columns 2 to 5 start at 430, 580, 830 and 980, within 2 of the popups at 432, 579, 831 and
    // 979. For the preset list only the first column's width is given.
    support::expectColumns({{"Lbx_PstPst", {70}}, {"Lbx_PstMidi", {150, 150, 250, 150, 150}}}, find);
}

}  // namespace
