// The songs and setlists page as made: every control in its box, at its place and size in
// page coordinates, with its text and font at creation, as the form's drawings give them.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/setlist/ctn_ss.h"
#include "support/form_places.h"
#include "support/quiet_hub.h"

namespace {

using support::Place;

// Positions are in page coordinates even for a control that names a box: Lbx_SsSng at 40, 70
// inside Rr_Comm1 at 10, 35 stands 30 right of and 35 below that box's corner. Moving a box
// therefore means changing the rows of its controls too.
const std::vector<Place>& songsPlaces()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for every caller.
    static const std::vector<Place> places = {
        {"Llb_SsBg1", "", 40, 10, 100, 20, "SONG", {15, true}},
        {"Llb_SsBg2", "", 40, 346, 100, 20, "SETLIST", {15, true}},
        {"Rr_Comm1", "", 10, 35, 1140, 290},
        {"Rr_Comm2", "", 10, 370, 1140, 290},

        {"Llb_SsMd1", "Rr_Comm1", 70, 45, 100, 20, "Song List", {15}},
        {"Llb_SsMd2", "Rr_Comm1", 440, 45, 141, 20, "Presets In Song", {15}},
        {"Llb_SsMd3", "Rr_Comm1", 810, 45, 149, 20, "Avaiable Presets", {15}},
        {"Llb_SsSm1", "Rr_Comm1", 439, 210, 150, 20, "Preset BPM In Song", {15}},
        {"Llb_SsSm2", "Rr_Comm1", 428, 274, 80, 20, "Song Title", {15}},
        {"Lbx_SsSng", "Rr_Comm1", 40, 70, 340, 226, {}, {14}},
        {"Lbx_SsPstInSng", "Rr_Comm1", 410, 70, 340, 121, {}, {14}},
        {"Lbx_SsAvPst", "Rr_Comm1", 780, 70, 340, 226, {}, {14}},
        {"Dcb_SngBpm", "Rr_Comm1", 607, 210, 100, 22, "  Preset", {14}},
        {"Label1", "Rr_Comm1", 1004, 46, 100, 20, "Double-click", {14, false, true}},
        {"Txf_SsSngTtl", "Rr_Comm1", 527, 274, 184, 22, "", {14}},

        {"Llb_SsMd4", "Rr_Comm2", 70, 380, 100, 20, "Setlists", {15}},
        {"Llb_SsMd5", "Rr_Comm2", 440, 380, 154, 20, "Songs In Setlist", {15}},
        {"Llb_SsMd6", "Rr_Comm2", 810, 380, 148, 20, "Available Songs", {15}},
        {"Llb_SsSm3", "Rr_Comm2", 428, 609, 80, 20, "Setlist Title", {15}},
        {"Lbx_SsSet", "Rr_Comm2", 40, 405, 340, 226, {}, {14}},
        {"Lbx_SsSngInSet", "Rr_Comm2", 410, 405, 340, 162, {}, {14}},
        {"Lbx_SsAvSng", "Rr_Comm2", 780, 405, 340, 226, {}, {14}},
        {"Label2", "Rr_Comm2", 1004, 380, 100, 20, "Double-click", {14, false, true}},
        {"Txf_SsSetTtl", "Rr_Comm2", 527, 609, 184, 22, "", {14}},
    };
    return places;
}

// The page is checked as constructed, with no DisplayInitial call, because that call fills the
// lists, the tempo popup and the title fields. Hence the table expects "  Preset" in Dcb_SngBpm
// and empty title fields.
TEST(SongsPlaces, EveryControlStandsWhereTheFormDrawsIt)
{
    // Qt widgets need a live application object, so the test stops here before constructing the
    // page.
    ASSERT_NE(QApplication::instance(), nullptr);
    // Declared before the page, which is built on it, so it is destroyed after the page.
    support::QuietHub hub;
    Ctn_Ss page(hub);
    const auto find = [&page](const std::string& name) { return page.control(QString::fromStdString(name)); };
    // Four rows without a box, eleven in Rr_Comm1 and nine in Rr_Comm2; a row added or removed
    // changes this number.
    EXPECT_EQ(songsPlaces().size(), 24u);  // all 26 controls but the two copy timers
    support::expectPlaces(page, songsPlaces(), find);
    support::expectEveryControlPlaced(page, songsPlaces(), find);
    // The names are the table's six Lbx_ rows.
    support::expectColumns({{"Lbx_SsSng", {100}},
                            {"Lbx_SsPstInSng", {60}},
                            {"Lbx_SsAvPst", {100}},
                            {"Lbx_SsSet", {100}},
                            {"Lbx_SsSngInSet", {75}},
                            {"Lbx_SsAvSng", {100}}},
                           find);
}

}  // namespace
