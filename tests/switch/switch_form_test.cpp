// The switch page's form tables: every control has its place inside its box, and no two
// controls of one box overlap.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pages/switch/ctn_sw_form.h"
#include "support/form_checks.h"

namespace {

using switchpage::form::entry;

// The .def file is included with FORM_CONTROL defined to append each control's name, so the list
// keeps the .def order; the parent check below depends on that order.
std::vector<std::string> controlNames()
{
    std::vector<std::string> names;
#define FORM_CONTROL(Kind, name) names.emplace_back(#name);
#include "pages/switch/ctn_sw_controls.def"
#undef FORM_CONTROL
    return names;
}

// Strict comparisons let boxes touch: with x 0, w 10 beside x 10, the test 10 < 10 fails, so they
// do not overlap.
bool overlaps(const switchpage::form::Rect& a, const switchpage::form::Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SwitchForm, EveryControlStandsInsideItsBoxWithoutOverlap)
{
    const auto names = controlNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(switchpage::form::entries().size(), names.size());
    std::set<std::string> made;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto* s = entry(name);
        // Stops the test on a missing name, which also lets the pair loop below dereference
        // entry() without checking again.
        ASSERT_NE(s, nullptr);
        const auto r = s->rect;
        EXPECT_LE(r.x + r.w, 1160);
        EXPECT_LE(r.y + r.h, 665);
        if (!s->parent.empty()) {
            // A name joins the set only at the end of its own pass, so a box must be listed before
            // its contents and cannot be its own parent.
            EXPECT_TRUE(made.count(s->parent)) << "its box comes first";
            const auto* box = entry(s->parent);
            ASSERT_NE(box, nullptr);
            support::expectWithin(r, box->rect);
        }
        made.insert(name);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            const auto* a = entry(names[i]);
            const auto* b = entry(names[j]);
            // Zero-width controls are skipped. Comparing parents also keeps a box from being
            // tested against its own contents, which necessarily overlap it.
            if (a->rect.w == 0 || b->rect.w == 0 || a->parent != b->parent)
                continue;
            EXPECT_FALSE(overlaps(a->rect, b->rect)) << names[i] << " and " << names[j];
        }
    }
}

TEST(SwitchForm, SwitchColumnsAndMidiPopupsLineUp)
{
    for (int n = 1; n <= 12; ++n) {
        // Control names carry two digits, so 9 gives "09" and 12 stays "12"; the label text
        // further down uses the unpadded number.
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        SCOPED_TRACE(nn);
        const auto oval = entry("Ovl_SwSw" + nn)->rect;
        const auto frame = entry("Rr_Sw" + nn)->rect;
        const auto field = entry("Txf_SwSw" + nn)->rect;
        EXPECT_EQ(frame.x + frame.w / 2, oval.x + oval.w / 2);  // centred over its oval
        EXPECT_EQ(field.x, frame.x + 2);
        EXPECT_EQ(field.y, frame.y + 5);
        EXPECT_EQ(entry("Txf_SwSw" + nn)->maxLength, 16);
        EXPECT_EQ(entry("Ladel" + nn)->text, "# " + std::to_string(n));
    }
    EXPECT_EQ(entry("Lbl_SwPgTtl")->text, "PAGE1");
    const auto ia = entry("Lbl_SwIaOnly")->rect;
    EXPECT_EQ(ia.x + ia.w, 700);
    EXPECT_EQ(entry("Lbl_SwBg2")->text, "MAIN  ATTRIBUTION");

    // Both lists give every column's width; together they fill the list.
    const auto* aud = entry("Lbx_SwAud");
    EXPECT_EQ(aud->widths, (std::vector<int>{130, 130, 130}));
    EXPECT_EQ(aud->columns, 3);
    const auto* midi = entry("Lbx_SwMidi");
    EXPECT_EQ(midi->widths, (std::vector<int>{138, 168, 250, 178, 178, 178}));
    EXPECT_EQ(midi->columns, 6);
    int left = midi->rect.x;
    std::vector<int> edges;
    // Each column's left edge is saved before its width is added. From x 0 the edges are 0, 138,
    // 306, 556, 734 and 912, and left ends at 1090, the width the list must have.
    for (const int width : midi->widths) {
        edges.push_back(left);
        left += width;
    }
    EXPECT_EQ(midi->columns, 6);
    EXPECT_EQ(left, midi->rect.x + midi->rect.w);
    ASSERT_EQ(edges.size(), 6u);
    // Starts at 1 because column 0 has no popup or label checked here; number n lines up with
    // column n.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(entry("Dcb_SwMidi" + std::to_string(n))->rect.x, edges[static_cast<size_t>(n)]);
        EXPECT_EQ(entry("Lbl_SwMidi" + std::to_string(n))->rect.x, edges[static_cast<size_t>(n)] + 3);
        EXPECT_EQ(entry("Lbl_SwMidi" + std::to_string(n))->tooltip, n >= 4 ? "Value" : "");
    }
}

}  // namespace
