// The global settings page's form table.
#include "pages/global/ctn_glb_form.h"


namespace global::form {

namespace {

// The builders below all make their entries here, then set on the returned copy what has no
// parameter: alignment, background, caption link, columns or length limit.
FormEntry make(std::string name, Rect rect, std::string parent, std::string text = {}, Font font = {})
{
    return toolkit::form::entryAt<FormEntry>(std::move(name), rect, std::move(parent), std::move(text), font);
}

// The frames have no parent themselves. The other builders name them by string as parents, so
// renaming one here means renaming it there too.
void frames(std::vector<FormEntry>& out)
{
    out.push_back(make("Rr_Pst5", {10, 35, 1140, 435}, {}));
    out.push_back(make("Rr_Pst3", {10, 502, 500, 154}, {}));
    out.push_back(make("Rr_Pst4", {545, 502, 605, 154}, {}));
}

// The bold box titles have no parent because they stand above their frames: MIDI at y 11 over a
// frame that begins at 35, AUDIO and OTHERS at 482 over frames at 502. The lists and the AUDIO and
// OTHERS editors refer to these labels by name.
void titles(std::vector<FormEntry>& out)
{
    struct Row { const char* name; Rect rect; const char* parent; const char* text; bool bold; };
    const Row rows[] = {
        {"Lbl_PstBg6", {40, 11, 180, 20}, "", "MIDI", true},
        {"Lbl_PstBg7", {55, 45, 180, 20}, "Rr_Pst5", "General Setting", false},
        {"Lbl_PstBg8", {55, 190, 180, 20}, "Rr_Pst5", "Device List", false},
        {"Lbl_PstBg9", {55, 363, 180, 20}, "Rr_Pst5", "MIDI SysEx Messages", false},
        {"Lbl_PstBg4", {40, 482, 180, 20}, "", "AUDIO", true},
        {"Lbl_PstBg5", {575, 482, 180, 20}, "", "OTHERS", true},
    };
    for (const Row& r : rows)
        out.push_back(make(r.name, r.rect, r.parent, r.text, {kSystem, 15, r.bold}));
    // Right-aligned, the hint ends at x 510 + 405 = 915, 15 pixels short of the right edge of the
    // SysEx table below it (30 + 900).
    FormEntry hint = make("Label1", {510, 364, 405, 20}, "Rr_Pst5",
                          "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7",
                          {kSystem, 14, false, true});
    hint.align = Align::Right;
    hint.background = kOpaque;
    out.push_back(hint);
}

// A list is read by the title over it.
FormEntry list(const char* name, Rect rect, const char* parent, const char* title, std::vector<int> widths)
{
    FormEntry e = make(name, rect, parent, {}, {kBraille, 14});
    e.captionLabel = title;
    // The count is taken before the vector is moved away on the next line; afterwards its size
    // could no longer be relied on.
    e.columns = static_cast<int>(widths.size());
    e.widths = std::move(widths);
    e.background = kOpaque;
    return e;
}

// The column widths of each list add up to the list's own width, for example 180 + 125 = 305 for
// AUDIO, so a changed column needs another one or the rectangle changed with it.
void lists(std::vector<FormEntry>& out)
{
    out.push_back(list("Lbx_GlbMidi", {30, 70, 1100, 66}, "Rr_Pst5", "Lbl_PstBg7", {143, 208, 208, 146, 148, 137, 110}));
    out.push_back(list("Lbx_GlbDev", {30, 215, 900, 82}, "Rr_Pst5", "Lbl_PstBg8", {132, 240, 132, 132, 132, 132}));
    // Column 0 is 132 wide; the sixteen byte columns share the other 768 pixels.
    std::vector<int> sys(17, 48);
    sys[0] = 132;
    out.push_back(list("Lbx_GlbSys", {30, 388, 900, 66}, "Rr_Pst5", "Lbl_PstBg9", sys));
    out.push_back(list("Lbx_GlbAud", {30, 522, 305, 114}, "Rr_Pst3", "Lbl_PstBg4", {180, 125}));
    out.push_back(list("Lbx_GlbOth", {565, 520, 350, 114}, "Rr_Pst4", "Lbl_PstBg5", {180, 170}));
}

// An editor and its caption, 3 pixels right of and 21 above the editor's corner; the editor
// is read by its caption, and by the title of its box as well where one is given.
void editor(std::vector<FormEntry>& out, const char* popup, Rect rect, const char* parent, const char* label,
            int labelWidth, int labelSize, const char* text, const char* boxTitle = "")
{
    FormEntry e = make(popup, rect, parent, {}, {kBraille, 14});
    e.captionLabel = label;
    e.boxTitle = boxTitle;
    out.push_back(e);
    FormEntry caption = make(label, {rect.x + 3, rect.y - 21, labelWidth, 20}, parent, text, {kSystem, labelSize});
    caption.background = kOpaque;
    out.push_back(caption);
}

void editors(std::vector<FormEntry>& out)
{
    struct Row { int left; int width; int labelWidth; };
    // Each popup stands under the grid column it edits: the grid starts at 30 and its name column
    // is 143 wide, so popup 1 is at 173 and popup 2 at 173 + 208 = 381. Popup 5 sits 2 pixels
    // right of its column.
    const Row midi[] = {{173, 184, 130}, {381, 184, 130}, {589, 126, 130},
                        {735, 128, 130}, {885, 117, 130}, {1020, 90, 80}};
    // "Null" is only the starting caption; `FillMidiDcb` sets the captions for the selected grid
    // row.
    for (int n = 1; n <= 6; ++n) {
        const Row& r = midi[n - 1];
        editor(out, ("Dcb_GlbMidi" + std::to_string(n)).c_str(), {r.left, 161, r.width, 22}, "Rr_Pst5",
               ("Lbl_GlbMidi" + std::to_string(n)).c_str(), r.labelWidth, 13, "Null", "Lbl_PstBg7");
    }
    // These captions stay fixed, as `FillDevDcb` sets none. Their order is that of the popup index
    // k in `Dcb_GlbDev_SelectionChanged`, where 2 is the offset and 3 the maximum.
    const char* devCaptions[] = {"Port", "Channel", "PC# Offset", "Max. Scroll PC#"};
    for (int n = 1; n <= 4; ++n)
        editor(out, ("Dcb_GlbDev" + std::to_string(n)).c_str(), {402 + 132 * (n - 1), 322, 110, 22}, "Rr_Pst5",
               ("Lbl_GlbDev" + std::to_string(n)).c_str(), 120, 13, devCaptions[n - 1]);
    editor(out, "Txf_GlbDevTtl", {162, 322, 170, 22}, "Rr_Pst5", "Lbl_GlbDev0", 80, 14, "Device Title");
    // `editor` returns nothing and appends two entries, so the title field is found again by name.
    // Its limit of 16 matches the 16 bytes each device title has in `DataDevTtl`.
    for (FormEntry& e : out) {
        if (e.name == "Txf_GlbDevTtl") {
            e.align = Align::Center;
            e.colour = 0x000000;
            e.maxLength = 16;
        }
    }
    // Their captions name the row selected in the list beside them.
    editor(out, "Dcb_GlbAud", {362, 602, 120, 22}, "Rr_Pst3", "Lbl_GlbAud", 120, 13, "Null", "Lbl_PstBg4");
    editor(out, "Dcb_GlbOth", {942, 602, 180, 22}, "Rr_Pst4", "Lbl_GlbOth", 120, 13, "Null", "Lbl_PstBg5");
}

const toolkit::form::FormTable<FormEntry>& table()
{
    // Built once, at the first call, and kept until the program ends.
    static const toolkit::form::FormTable<FormEntry> all{frames, titles, lists, editors};
    return all;
}

}  // namespace

const std::vector<FormEntry>& entries() { return table().entries(); }

const FormEntry* entry(const std::string& name) { return table().entry(name); }

}  // namespace global::form
