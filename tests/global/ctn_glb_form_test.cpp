// The global settings page's form table: every control has its place inside its frame,
// lists have their columns, captions stand over their editors.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "pages/global/ctn_glb_form.h"
#include "support/form_checks.h"

namespace {

// Checks the form table against the control list, which supplies the names in creation order. The
// first test ties the two together one to one and checks frames and edges. The other two look up
// single entries by name for column widths, caption positions and texts. Since entry() may return
// null for a name, the tests assert the pointer before reading through it in their loops.
std::vector<std::string> controlNames()
{
    std::vector<std::string> names;
// The .def file holds one FORM_CONTROL line per control. This definition turns each into its name
// as a string and drops the kind, so a control added there is tested without a change here.
#define FORM_CONTROL(Kind, name) names.emplace_back(#name);
#include "pages/global/ctn_glb_controls.def"
#undef FORM_CONTROL
    return names;
}

using global::form::entry;

TEST(GlobalForm, EveryControlHasOneEntryInsideItsFrameAboveTheBottomEdge)
{
    const auto names = controlNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // With the names free of duplicates and an entry found for each, equal counts mean that the
    // table holds no entry for an unknown control.
    EXPECT_EQ(global::form::entries().size(), names.size());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto* e = entry(name);
        ASSERT_NE(e, nullptr);
        const auto r = e->rect;
        EXPECT_LE(r.y + r.h, 656);
        EXPECT_LE(r.x + r.w, global::form::kPageWidth);
        if (!e->parent.empty()) {
            const auto* frame = entry(e->parent);
            ASSERT_NE(frame, nullptr);
            // Frames do not nest: a control's parent stands directly on the page.
            EXPECT_EQ(frame->parent, "");
            support::expectWithin(r, frame->rect);
        }
    }
    // Frames come before what they hold, and Dcb_GlbMidi1 is created last.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Rr_Pst3");
    EXPECT_EQ(names.back(), "Dcb_GlbMidi1");
    for (size_t i = 0; i < names.size(); ++i) {
        const auto* e = entry(names[i]);
        if (e && !e->parent.empty()) {
            const auto at = std::find(names.begin(), names.end(), e->parent);
            // If the parent is not in the list, find returns the end, whose index is larger than
            // i, so a missing frame fails here too.
            EXPECT_LT(static_cast<size_t>(at - names.begin()), i) << names[i];
        }
    }
}

TEST(GlobalForm, ListColumnsFillTheirListsAndTheSysExBytesAre48Wide)
{
    struct Case { const char* name; int columns; int width; };
    const Case cases[] = {{"Lbx_GlbMidi", 7, 1100}, {"Lbx_GlbDev", 6, 900}, {"Lbx_GlbSys", 17, 900},
                          {"Lbx_GlbAud", 2, 305},   {"Lbx_GlbOth", 2, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* e = entry(c.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->columns, c.columns);
        // Compared as int because columns is one; the list must give a width for each column
        // before the sum means anything.
        ASSERT_EQ(static_cast<int>(e->widths.size()), c.columns);
        EXPECT_EQ(std::accumulate(e->widths.begin(), e->widths.end(), 0), c.width);
        EXPECT_EQ(e->rect.w, c.width);
        EXPECT_EQ(e->font.size, 14);
    }
    const auto& sys = entry("Lbx_GlbSys")->widths;
    EXPECT_EQ(sys[0], 132);
    // Column 0 is the wide one; the other 16 follow at 48 each, and 132 + 16 * 48 = 900 is the
    // list's width.
    for (size_t c = 1; c < sys.size(); ++c)
        EXPECT_EQ(sys[c], 48);
}

TEST(GlobalForm, CaptionsStandOverTheirEditorsWithTheirDeclaredTexts)
{
    struct Case { const char* editor; const char* caption; const char* text; int size; };
    const Case cases[] = {
        {"Dcb_GlbMidi1", "Lbl_GlbMidi1", "Null", 13},         {"Dcb_GlbMidi5", "Lbl_GlbMidi5", "Null", 13},
        {"Dcb_GlbMidi6", "Lbl_GlbMidi6", "Null", 13},         {"Txf_GlbDevTtl", "Lbl_GlbDev0", "Device Title", 14},
        {"Dcb_GlbDev1", "Lbl_GlbDev1", "Port", 13},           {"Dcb_GlbDev2", "Lbl_GlbDev2", "Channel", 13},
        {"Dcb_GlbDev3", "Lbl_GlbDev3", "PC# Offset", 13},     {"Dcb_GlbDev4", "Lbl_GlbDev4", "Max. Scroll PC#", 13},
        {"Dcb_GlbAud", "Lbl_GlbAud", "Null", 13},             {"Dcb_GlbOth", "Lbl_GlbOth", "Null", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto* editor = entry(c.editor);
        const auto* caption = entry(c.caption);
        ASSERT_TRUE(editor && caption);
        EXPECT_EQ(editor->rect.h, 22);
        EXPECT_EQ(caption->rect.x, editor->rect.x + 3);
        // The caption starts 21 above its editor: for an editor at y 100 it is at 79. Moving an
        // editor in the table therefore means moving its caption by the same amount.
        EXPECT_EQ(caption->rect.y, editor->rect.y - 21);
        EXPECT_EQ(caption->text, c.text);
        EXPECT_EQ(caption->font.size, c.size);
        // Both must share a frame, or the pair would be split when one frame is moved or hidden.
        EXPECT_EQ(caption->parent, editor->parent);
    }
    EXPECT_EQ(entry("Txf_GlbDevTtl")->maxLength, 16);
    EXPECT_EQ(entry("Label1")->text, "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7");
    EXPECT_TRUE(entry("Label1")->font.italic);
    EXPECT_EQ(entry("Label1")->align, global::form::Align::Right);
    for (const char* title : {"Lbl_PstBg4", "Lbl_PstBg5", "Lbl_PstBg6"}) {
        EXPECT_TRUE(entry(title)->font.bold) << title;
        EXPECT_EQ(entry(title)->parent, "") << title;
    }
}

}  // namespace
