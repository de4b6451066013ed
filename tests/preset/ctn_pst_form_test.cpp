// The preset page's form tables: every control has its place, inside its frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pages/preset/ctn_pst_form.h"
#include "support/form_checks.h"

namespace {

// Lists the control names by including the .def file with a FORM_CONTROL that turns the name in
// each entry into a string.
std::vector<std::string> controlNames()
{
    std::vector<std::string> names;
#define FORM_CONTROL(Kind, name) names.emplace_back(#name);
#include "pages/preset/ctn_pst_controls.def"
#undef FORM_CONTROL
    return names;
}

using preset::form::entry;

TEST(PresetForm, EveryControlHasOneEntryInsideItsFrame)
{
    const auto names = controlNames();
    EXPECT_EQ(names.size(), 148u);
    // A set drops duplicates, so a name listed twice would make it smaller than the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // With unique names that are each found below, equal counts leave no table entry without a
    // control.
    EXPECT_EQ(preset::form::entries().size(), names.size());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto* s = entry(name);
        // Stops on a missing entry, since the rectangle is read through this pointer next.
        ASSERT_NE(s, nullptr);
        const auto r = s->rect;
        EXPECT_LE(r.y + r.h, 660);
        EXPECT_LE(r.x + r.w, 1150);
        // A control with no parent has only the page limits above to keep.
        if (!s->parent.empty()) {
            const auto* frame = entry(s->parent);
            ASSERT_NE(frame, nullptr);
            support::expectWithin(r, frame->rect);
        }
    }
}

// "Cv_Lp" or "Cv_Sg", the row digit and the two-digit number; built by appending, which
// GCC 12 does not misread as an overlapping copy at -O2.
std::string canvasName(const char* kind, int row, int nn)
{
    std::string name = kind;
    name += std::to_string(row);
    // Pads to two digits: row 1 and number 7 give "Cv_Lp107".
    if (nn < 10)
        name += '0';
    name += std::to_string(nn);
    return name;
}

TEST(PresetForm, RoutingStripIsOneBlockWithoutGaps)
{
    for (int row = 0; row < 2; ++row) {
        // Runs along the row: each piece must start where the one before it ended.
        int x = 299;
        for (int nn = 1; nn <= 16; ++nn) {
            const auto cell = entry(canvasName("Cv_Lp", row, nn))->rect;
            EXPECT_EQ(cell.x, x);
            EXPECT_EQ(cell.y, row == 0 ? 55 : 105);
            x += cell.w;
            // Sixteen cells have fifteen connectors between them, none after the last.
            if (nn < 16) {
                const auto gap = entry(canvasName("Cv_Sg", row, nn))->rect;
                EXPECT_EQ(gap.x, x);
                x += gap.w;
            }
        }
        EXPECT_EQ(x, 1111);
    }
    EXPECT_EQ(entry("Lbl_PstSw11")->rect.x, 1033);
    EXPECT_EQ(entry("Lbl_PstSw12")->rect.x, 1033);
    // 37 visible characters and the final '\r'. The length is asserted first because back() needs
    // a text that is not empty.
    ASSERT_EQ(entry("Lbl_SwIaOnly1")->text.size(), 38u);
    EXPECT_EQ(entry("Lbl_SwIaOnly1")->text.back(), '\r');
    EXPECT_EQ(entry("Lbl_PresetList4")->rect.h, 0);
}

}  // namespace
