// The songs and setlists page's form table: every control of the page has its entry, at
// its place, with its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/setlist/ctn_ss_form.h"
#include "support/form_checks.h"

namespace {

// Builds the expected names from the control list itself: each FORM_CONTROL line in the .def adds
// its name as a string, and the kind is dropped. The vector therefore keeps the order of the list.
std::vector<std::string> controlNames()
{
    std::vector<std::string> names;
// Has to be defined before the include that expands it; the #undef afterwards leaves the name free
// for another definition.
#define FORM_CONTROL(Kind, name) names.emplace_back(#name);
#include "pages/setlist/ctn_ss_controls.def"
#undef FORM_CONTROL
    return names;
}

TEST(SongsForm, EveryControlInTheOrderOfCreationInsideItsBox)
{
    const auto names = controlNames();
    const auto& entries = songs::form::entries();
    // Stops the test on a mismatch, since the loop below uses one index for both lists and could
    // run past the end of entries.
    ASSERT_EQ(names.size(), entries.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(entries[i].name, names[i]);
    EXPECT_EQ(songs::form::entry("Lbx_SsPst"), nullptr);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_LE(e.rect.x + e.rect.w, songs::form::kPageWidth);
        EXPECT_LE(e.rect.y + e.rect.h, songs::form::kPageHeight);
        // An empty parent means the control sits directly on the page, so there is no box to look
        // up.
        if (e.parent.empty())
            continue;
        const auto* box = songs::form::entry(e.parent);
        ASSERT_NE(box, nullptr);
        // Boxes nest one level deep only: a control's box has no parent of its own.
        EXPECT_EQ(box->parent, "");
        // Both rectangles are in page coordinates. Lbx_SsSngInSet, for example, spans y 405 to 567
        // inside Rr_Comm2, which spans 370 to 660.
        support::expectWithin(e.rect, box->rect);
    }
}

TEST(SongsForm, PlacesTextsAndSettings)
{
    // Here column is the expected first column width, with 0 for a control that has no widths.
    struct Case { const char* name; songs::form::Rect rect; const char* parent; const char* text; int column; bool drag; };
    const Case cases[] = {
        {"Llb_SsBg2", {40, 346, 100, 20}, "", "SETLIST", 0, false},
        {"Llb_SsMd3", {810, 45, 149, 20}, "Rr_Comm1", "Avaiable Presets", 0, false},
        {"Lbx_SsPstInSng", {410, 70, 340, 121}, "Rr_Comm1", "", 60, true},
        {"Lbx_SsAvPst", {780, 70, 340, 226}, "Rr_Comm1", "", 100, false},
        {"Dcb_SngBpm", {607, 210, 100, 22}, "Rr_Comm1", "  Preset", 0, false},
        {"Lbx_SsSngInSet", {410, 405, 340, 162}, "Rr_Comm2", "", 75, true},
        {"Txf_SsSetTtl", {527, 609, 184, 22}, "Rr_Comm2", "", 0, false},
        {"Rr_Comm2", {10, 370, 1140, 290}, "", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* e = songs::form::entry(c.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->rect.x, c.rect.x);
        EXPECT_EQ(e->rect.y, c.rect.y);
        EXPECT_EQ(e->rect.w, c.rect.w);
        EXPECT_EQ(e->rect.h, c.rect.h);
        EXPECT_EQ(e->parent, c.parent);
        EXPECT_EQ(e->text, c.text);
        // The empty check comes first because front() on an empty container is undefined.
        EXPECT_EQ(e->widths.empty() ? 0 : e->widths.front(), c.column);
        EXPECT_EQ(e->dragRows, c.drag);
    }
    EXPECT_TRUE(songs::form::entry("Llb_SsBg1")->font.bold);
    EXPECT_TRUE(songs::form::entry("Label2")->font.italic);
    EXPECT_EQ(songs::form::entry("Label2")->font.size, 14);
    EXPECT_EQ(songs::form::entry("Txf_SsSngTtl")->maxLength, 16);
    EXPECT_EQ(songs::form::entry("Tmr_CopySng")->period, 50);
    // Counts the entries with a help text, so adding or removing a hint means changing the total
    // below.
    int hinted = 0;
    for (const auto& e : songs::form::entries())
        hinted += e.help.empty() ? 0 : 1;
    EXPECT_EQ(hinted, 8);
    EXPECT_EQ(songs::form::entry("Lbx_SsSngInSet")->help,
              "Click to select a song in setlist. Drag and Drop to change the order.");
}

}  // namespace
