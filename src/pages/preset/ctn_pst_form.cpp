// The preset page's form tables.
#include "pages/preset/ctn_pst_form.h"

#include <iterator>


namespace preset::form {

namespace {

// Zero-pads to two digits so that built names have a fixed width: 1 gives "01" and 12 gives "12".
// The callers pass 1 to 16.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Common builder for the tables below. Defaults give a control with no parent, no text, left
// alignment and white colour. Arguments go by position, so a caller that needs only a tooltip must
// still spell out font, alignment and colour.
FormEntry make(std::string name, Rect rect, std::string parent = {}, std::string text = {}, Font font = {},
          Align align = Align::Left, uint32_t colour = 0xFFFFFF, std::string tooltip = {})
{
    FormEntry s =
        toolkit::form::entryAt<FormEntry>(std::move(name), rect, std::move(parent), std::move(text), font, align);
    // Colour and tooltip are not among the arguments of entryAt, so they are set on the finished
    // entry.
    s.colour = colour;
    s.tooltip = std::move(tooltip);
    return s;
}

// Rectangles are in page coordinates even for a nested control: Rr_Pst7 at (307, 509) lies inside
// its parent Rr_PstSw1, which starts at (290, 470). Moving a frame therefore means moving the
// rectangles of its children as well.
void frames(std::vector<FormEntry>& out)
{
    struct Row { const char* name; Rect rect; const char* parent; double border; };
    const Row rows[] = {
        {"Rr_Rout", {260, 35, 890, 194}, "", 1.0},     {"Rr_BpmVol", {10, 265, 228, 166}, "", 1.0},
        {"Rr_PstMidi", {260, 265, 890, 166}, "", 1.0}, {"Rr_PstXpdl", {10, 470, 258, 190}, "", 1.0},
        {"Rr_PstSw1", {290, 470, 724, 190}, "", 1.0},  {"Rr_PstSw2", {1030, 470, 120, 190}, "", 1.0},
        {"Rr_Pst7", {307, 509, 214, 55}, "Rr_PstSw1", 0.5},
    };
    for (const Row& r : rows) {
        FormEntry s = make(r.name, r.rect, r.parent);
        s.borderWidth = r.border;
        out.push_back(s);
    }
}

// These captions have no parent because they stand above the frames, not in them. Other tables
// refer to some of them by name, as Lbl_PstBg1 for the preset list, so a rename must be repeated
// there.
void captions(std::vector<FormEntry>& out)
{
    struct Row { const char* name; const char* text; Rect rect; };
    const Row rows[] = {
        {"Lbl_PstBg1", "PRESET LIST", {40, 10, 180, 20}},
        {"Lbl_PstBg2", "ROUTING", {290, 10, 180, 20}},
        {"Lbl_PstBg3", "TITLE / BPM / VOLUME", {40, 240, 180, 20}},
        {"Lbl_PstBg4", "MIDI", {290, 240, 180, 20}},
        {"Lbl_PstBg5", "XPDL", {40, 445, 180, 20}},
        {"Lbl_PstBg6", "IA COMBINATION", {320, 445, 160, 20}},
        {"Lbl_PresetList4", "PRESET LIST", {40, 495, 100, 0}},
    };
    for (const Row& r : rows)
        out.push_back(make(r.name, r.rect, {}, r.text, {kSystem, 15, true}));
}

void combination(std::vector<FormEntry>& out)
{
    const Font swFont{kBraille, 13};
    // Switches 1 to 6 form the lower row and 7 to 10 the upper row, which begins at the third
    // column because the page buttons and page title fill the first two. Switches 11 and 12 are
    // stacked in the separate right-hand frame.
    for (int nn = 1; nn <= 12; ++nn) {
        Rect oval;
        Rect label;
        std::string parent = nn <= 10 ? "Rr_PstSw1" : "Rr_PstSw2";
        if (nn <= 6) {
            oval = {332 + 120 * (nn - 1), 605, 40, 40};
            label = {294 + 120 * (nn - 1), 576, 116, 20};
        } else if (nn <= 10) {
            // Worked example: switch 8 gets its oval at x = 572 + 120 = 692 and its label at 534 +
            // 120 = 654. Both are centred on 712, since the oval is 40 wide and the label 116.
            oval = {572 + 120 * (nn - 7), 515, 40, 40};
            label = {534 + 120 * (nn - 7), 486, 116, 20};
        } else {
            oval = {1070, nn == 11 ? 605 : 515, 40, 40};
            label = {1033, nn == 11 ? 576 : 486, 116, 20};
        }
        FormEntry o = make("Ovl_PstSw" + two(nn), oval, parent);
        o.borderWidth = 1.5;
        out.push_back(o);
        out.push_back(make("Lbl_PstSw" + two(nn), label, parent, "None", swFont, Align::Center, 0xFFFFFF, "Value"));
    }
    toolkit::form::addPageStepRow(out, {"Rr_PstSw1", "Lbl_PstBg6", "Btn_PstPgDw", {332, 480, 40, 25}, "Lbl_PstPg",
                                        {378, 482, 76, 20}, "PAGE 1", {kBraille, 18, true}, "Btn_PstPgUp",
                                        {459, 481, 40, 25}});
    out.push_back(make("Lbl_PstPgTtl", {314, 526, 199, 25}, "Rr_Pst7", "Page1", {kBraille, 22, true}, Align::Center,
                       0xFFFFFF, "Value"));
    // Each check box is read with the caption at its right.
    FormEntry keep = make("Cbx_PstKeep", {490, 450, 20, 15});
    // The link is a name, not a pointer, so the label may be added after its check box.
    keep.captionLabel = "Lbl_SwIaOnly";
    out.push_back(keep);
    out.push_back(make("Lbl_SwIaOnly", {511, 445, 150, 20}, {}, "Keep the current page", {kSystem, 14}));
    FormEntry hold = make("Cbx_PstHldSw", {685, 450, 20, 15});
    hold.captionLabel = "Lbl_SwIaOnly2";
    out.push_back(hold);
    out.push_back(make("Lbl_SwIaOnly2", {706, 445, 180, 20}, {}, "Display the HOLD switches", {kSystem, 14}));
    out.push_back(make("Lbl_SwIaOnly1", {900, 448, 240, 18}, {}, "IA Switch Only (Latched and Link/Pst)\r",
                       {kSystem, 13, false, true}, Align::Right));
}

void titleTempoPedal(std::vector<FormEntry>& out)
{
    const Font label{kSystem, 13};
    const Font popup{kBraille, 14};
    out.push_back(make("Lbl_PstPstTtl", {30, 277, 123, 20}, "Rr_BpmVol", "Preset Title", label));
    FormEntry field = make("Txf_PstPstTtl", {30, 299, 184, 22}, "Rr_BpmVol", {}, popup, Align::Center, 0x000000);
    // The title field accepts at most 16 characters.
    field.maxLength = 16;
    field.captionLabel = "Lbl_PstPstTtl";
    out.push_back(field);
    struct Row { const char* label; const char* labelText; const char* popup; const char* row; int top; };
    const Row rows[] = {{"Lbl_PstBpm", "BPM", "Dcb_PstBpm", "  Preset", 331},
                        {"Lbl_PstVolA", "Volume.A", "Dcb_PstVol1", "  0.0 dB", 362},
                        {"Lbl_PstVolB", "Volume.B", "Dcb_PstVol2", "  0.0 dB", 393}};
    for (const Row& r : rows) {
        out.push_back(make(r.label, {38, r.top, 60, 20}, "Rr_BpmVol", r.labelText, label, Align::Right));
        FormEntry p = make(r.popup, {115, r.top, 100, 22}, "Rr_BpmVol", r.row, popup);
        p.captionLabel = r.label;
        out.push_back(p);
    }
    const char* labelTexts[] = {"Select", "Null", "Null", "Null", "Null", "Null"};
    const char* popupRows[] = {"  Preset", "1234567890123456", "   032", "   127", "   000", "  None"};
    // Rows are 30 apart: n = 1 is at 480 and n = 6 at 630, whose popup ends at 652, just inside
    // the frame's lower edge at 660. Both text arrays are read at n - 1 and need six items.
    for (int n = 1; n <= 6; ++n) {
        const int top = 480 + 30 * (n - 1);
        out.push_back(make("Lbl_PstXpdl" + std::to_string(n), {22, top, 65, 20}, "Rr_PstXpdl", labelTexts[n - 1],
                           label, Align::Right));
        // The captions change with the pedal's choice: each is read with the box's title.
        FormEntry p = make("Dcb_PstXpdl" + std::to_string(n), {100, top, 155, 22}, "Rr_PstXpdl", popupRows[n - 1],
                           popup);
        p.captionLabel = "Lbl_PstXpdl" + std::to_string(n);
        p.boxTitle = "Lbl_PstBg5";
        out.push_back(p);
    }
}

// Builds two touching rows of 16 cells and 15 gaps, 62 canvases in all. Names join row and padded
// number, from Cv_Lp001 to Cv_Lp116.
void routing(std::vector<FormEntry>& out)
{
    for (int row = 0; row < 2; ++row) {
        const int top = row == 0 ? 55 : 105;
        // The step of 52 is a cell of 32 plus a gap of 20. Cell 1 covers 299 to 331, gap 1 covers
        // 331 to 351, and cell 2 starts at 351. Changing either width means changing the step and
        // the gap's start too.
        for (int nn = 1; nn <= 16; ++nn)
            out.push_back(make("Cv_Lp" + std::to_string(row) + two(nn), {299 + 52 * (nn - 1), top, 32, 50}, "Rr_Rout"));
        for (int nn = 1; nn <= 15; ++nn)
            out.push_back(make("Cv_Sg" + std::to_string(row) + two(nn), {331 + 52 * (nn - 1), top, 20, 50}, "Rr_Rout"));
    }
    // This order (LEFT, UP, DOWN, RIGHT) differs from that of the page's routing button array
    // (LEFT, RIGHT, UP, DOWN), so an index into one does not fit the other.
    struct Row { const char* name; const char* caption; Rect rect; };
    const Row rows[] = {
        {"Btn_PstRtLeft", "LEFT", {331, 180, 80, 20}},       {"Btn_PstRtUp", "UP", {425, 163, 80, 20}},
        {"Btn_PstRtDown", "DOWN", {425, 195, 80, 20}},       {"Btn_PstRtRight", "RIGHT", {519, 180, 80, 20}},
        {"Btn_PstRtSplit", "SPRIT", {645, 180, 95, 20}},     {"Btn_PstRtCarry", "CARRY-OVER", {755, 180, 95, 20}},
        {"Btn_PstRtMix", "MIX", {865, 180, 95, 20}},         {"Btn_PstRtDefault", "DEFAULT", {1000, 180, 90, 20}},
    };
    for (const Row& r : rows)
        out.push_back(make(r.name, r.rect, "Rr_Rout", r.caption, {kSystem, 12, true}));
}

void listsAndMidi(std::vector<FormEntry>& out)
{
    FormEntry presets = make("Lbx_PstPst", {10, 35, 228, 194}, {}, {}, {kBraille, 14});
    presets.columns = 2;
    // Only the first of the two columns is given a width here.
    presets.widths = {kPstListFirstColumn};
    presets.dragRows = true;
    presets.captionLabel = "Lbl_PstBg1";
    out.push_back(presets);
    FormEntry midi = make("Lbx_PstMidi", {280, 282, 850, 82}, "Rr_PstMidi", {}, {kBraille, 14});
    // The column count is set apart from the widths copied from kMidiColumns, so a change to one
    // calls for a check of the other.
    midi.columns = 5;
    midi.widths.assign(std::begin(kMidiColumns), std::end(kMidiColumns));
    midi.captionLabel = "Lbl_PstBg4";
    out.push_back(midi);
    // Both arrays are read at n - 1. The second popup is the wide one, running from 579 to 769.
    const int lefts[] = {432, 579, 831, 979};
    const int widths[] = {100, 190, 100, 100};
    for (int n = 1; n <= 4; ++n) {
        // The captions change with the message type: each is read with the box's title.
        FormEntry p = make("Dcb_PstMidi" + std::to_string(n), {lefts[n - 1], 392, widths[n - 1], 22}, "Rr_PstMidi",
                           {}, {kBraille, 14});
        p.captionLabel = "Lbl_PstMidi" + std::to_string(n);
        p.boxTitle = "Lbl_PstBg4";
        out.push_back(p);
        out.push_back(make("Lbl_PstMidi" + std::to_string(n), {lefts[n - 1], 371, 60, 20}, "Rr_PstMidi",
                           n == 1 ? "Msg. Type" : "Null", {kSystem, 13}, Align::Left, 0xFFFFFF,
                           n == 4 ? "Value" : ""));
    }
    // The timer has an entry like the controls, but with an empty rectangle.
    out.push_back(make("Tmr_CopyPst", {}));
}

// The static table is built on the first call and shared by all later ones. A new builder function
// has to be listed here, or its controls get no entries.
const toolkit::form::FormTable<FormEntry>& table()
{
    static const toolkit::form::FormTable<FormEntry> all{frames, captions, combination,
                                                           titleTempoPedal, routing, listsAndMidi};
    return all;
}

}  // namespace

const std::vector<FormEntry>& entries() { return table().entries(); }

// Looks in the same table that entries() returns, so the two agree whichever is called first.
const FormEntry* entry(const std::string& name) { return table().entry(name); }

}  // namespace preset::form
