// The switch page as made: every control in its box, at its place and size in page
// coordinates, with its text and font at creation, as the form's drawings give them.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/switch/ctn_sw.h"
#include "support/form_places.h"
#include "support/quiet_hub.h"

namespace {

using support::Place;

// Pads a switch number to two digits, because the control names carry it that way: 3 gives "03"
// and 12 stays "12". It is meant for 1 to 99; a negative number would get its zero in front of the
// sign.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Starts from a fixed table of 33 controls and appends four entries for each of the 12 switches
// and two for each of the 6 property pairs: 33 + 48 + 12 = 93.
std::vector<Place> switchPlaces()
{
    // An entry gives name, enclosing box, left, top, width and height, then text and font where
    // they are checked. A control inside a box still has page coordinates: Lbl_SwMidi1 stands at
    // 176, 599 although its box begins at 10, 477.
    std::vector<Place> places = {
        {"Rr_SwSw1", "", 10, 35, 940, 219},
        {"Rr_SwSw2", "", 980, 35, 170, 219},
        {"Ladel13", "Rr_SwSw2", 1099, 215, 32, 20, "(TS)", {13}},
        {"Ladel14", "Rr_SwSw2", 1098, 110, 32, 20, "(RS)", {13}},
        {"Btn_SwPgDw", "Rr_SwSw1", 79, 47, 40, 25, "-", {17, true}},
        {"Lbl_SwPgTtl", "Rr_SwSw1", 127, 47, 84, 20, "PAGE1", {20, true}},
        {"Btn_SwPgUp", "Rr_SwSw1", 223, 47, 40, 25, "+", {17, true}},
        {"Rr_SwLcd", "Rr_SwSw1", 30, 81, 284, 50},
        {"TxF_SwPgTtl", "Rr_SwLcd", 54, 91, 240, 35, "", {25, true}},

        {"Rr_SwMain", "", 10, 292, 454, 149},
        {"Rr_SwAud", "", 496, 292, 654, 149},
        {"Rr_SwMidi", "", 10, 477, 1140, 183},
        {"Lbl_SwBg1", "", 40, 10, 224, 20, "PAGE TITLE / SWITCH TITLE", {15, true}},
        {"Lbl_SwBg2", "", 40, 267, 180, 20, "MAIN  ATTRIBUTION", {15, true}},
        {"Lbl_SwBg3", "", 533, 267, 69, 20, "AUDIO", {15, true}},
        {"Lbl_SwIaOnly", "", 604, 267, 96, 20, "IA Switch Only", {14, false, true}},
        {"Lbl_SwBg4", "", 40, 453, 180, 20, "MIDI", {15, true}},

        {"Lbx_SwAud", "Rr_SwAud", 531, 317, 390, 98, {}, {14}},
        {"Lbl_SwAud1", "Rr_SwAud", 946, 339, 60, 20, "Assign", {13}},
        {"Lbl_SwAud2", "Rr_SwAud", 946, 380, 60, 20, "Polarity", {13}},
        {"Dcb_SwAud1", "Rr_SwAud", 1019, 339, 100, 22, "Null", {14}},
        {"Dcb_SwAud2", "Rr_SwAud", 1019, 380, 100, 22, "Null", {14}},

        {"Lbx_SwMidi", "Rr_SwMidi", 35, 495, 1090, 98, {}, {14}},
        {"Lbl_SwMidi1", "Rr_SwMidi", 176, 599, 130, 20, "Null", {13}},
        {"Lbl_SwMidi2", "Rr_SwMidi", 344, 599, 130, 20, "Null", {13}},
        {"Lbl_SwMidi3", "Rr_SwMidi", 594, 599, 130, 20, "Null", {13}},
        {"Lbl_SwMidi4", "Rr_SwMidi", 772, 599, 130, 20, "Null", {13}},
        {"Lbl_SwMidi5", "Rr_SwMidi", 950, 599, 130, 20, "Null", {13}},
        {"Dcb_SwMidi1", "Rr_SwMidi", 173, 620, 120, 22, "Null", {14}},
        {"Dcb_SwMidi2", "Rr_SwMidi", 341, 620, 200, 22, "Null", {14}},
        {"Dcb_SwMidi3", "Rr_SwMidi", 591, 620, 130, 22, "Null", {14}},
        {"Dcb_SwMidi4", "Rr_SwMidi", 769, 620, 130, 22, "Null", {14}},
        {"Dcb_SwMidi5", "Rr_SwMidi", 947, 620, 130, 22, "Null", {14}},
    };

    // Each switch: oval 44 x 44, title frame 134 x 28, title field 130 x 22 in the frame,
    // number label 32 x 20.
    struct Switch { int ovalLeft, ovalTop, frameLeft, frameTop, fieldLeft, fieldTop, labelLeft, labelTop; };
    // Row n - 1 belongs to switch n, so the order matters. Numbers do not follow the drawing from
    // left to right: 7 to 10 stand above 3 to 6, and 12 above 11.
    const Switch switches[12] = {
        {73, 192, 28, 155, 30, 160, 35, 215},         {227, 192, 182, 155, 184, 160, 189, 215},
        {381, 192, 336, 155, 338, 160, 343, 215},     {535, 192, 490, 155, 492, 160, 497, 215},
        {689, 192, 644, 155, 646, 160, 651, 215},     {843, 192, 798, 155, 800, 160, 805, 215},
        {381, 87, 336, 50, 338, 55, 343, 110},        {535, 87, 490, 50, 492, 55, 497, 110},
        {689, 87, 644, 50, 646, 55, 651, 110},        {843, 87, 798, 50, 800, 55, 805, 110},
        {1043, 192, 998, 155, 1000, 160, 1005, 215},  {1043, 87, 998, 50, 1000, 55, 1005, 110},
    };
    for (int n = 1; n <= 12; ++n) {
        const Switch& s = switches[n - 1];
        // Switches 11 and 12 stand in the second box: their ovals begin at 1043, while the first
        // box ends at 10 + 940 = 950.
        const std::string box = n <= 10 ? "Rr_SwSw1" : "Rr_SwSw2";
        places.push_back({"Ovl_SwSw" + two(n), box, s.ovalLeft, s.ovalTop, 44, 44});
        places.push_back({"Rr_Sw" + two(n), box, s.frameLeft, s.frameTop, 134, 28});
        // The field's parent is the title frame of the entry before it, Rr_Sw01 for switch 1,
        // which is not the large box Rr_SwSw1.
        places.push_back({"Txf_SwSw" + two(n), "Rr_Sw" + two(n), s.fieldLeft, s.fieldTop, 130, 22, "", {13}});
        // The name is padded but the text is not: Ladel03 reads "# 3". Ladel13 and Ladel14 are in
        // the fixed table, since their texts are no switch numbers.
        places.push_back({"Ladel" + two(n), box, s.labelLeft, s.labelTop, 32, 20, "# " + std::to_string(n), {13}});
    }

    // Property pairs: label 70 x 20 left of its popup 100 x 22, two columns of three.
    struct Pair { int labelLeft, popupLeft, top; };
    // Pairs 1 to 3 fill the left column from top to bottom and 4 to 6 the right one, 40 apart.
    const Pair pairs[6] = {{25, 108, 315}, {25, 108, 355}, {25, 108, 395},
                           {244, 330, 315}, {244, 330, 355}, {244, 330, 395}};
    for (int n = 1; n <= 6; ++n) {
        const Pair& p = pairs[n - 1];
        places.push_back({"Lbl_SwProp" + std::to_string(n), "Rr_SwMain", p.labelLeft, p.top, 70, 20, "Null", {13}});
        places.push_back({"Dcb_SwProp" + std::to_string(n), "Rr_SwMain", p.popupLeft, p.top, 100, 22, "Null", {14}});
    }
    return places;
}

TEST(SwitchPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Qt widgets need a living application object, so the test stops here before it builds the
    // page.
    ASSERT_NE(QApplication::instance(), nullptr);
    // Declared before the page that is built on it, so it is destroyed after the page.
    support::QuietHub hub;
    Ctn_Sw page(hub);
    const auto find = [&page](const std::string& name) { return page.control(QString::fromStdString(name)); };
    const auto places = switchPlaces();
    EXPECT_EQ(places.size(), 93u);  // all 94 controls but the copy timer
    support::expectPlaces(page, places, find);
    support::expectEveryControlPlaced(page, places, find);
    // The widths add up to those of the lists: 3 x 130 = 390, and 138 + 168 + 250 + 3 x 178 =
    // 1090.
    support::expectColumns({{"Lbx_SwAud", {130, 130, 130}}, {"Lbx_SwMidi", {138, 168, 250, 178, 178, 178}}}, find);
}

}  // namespace
