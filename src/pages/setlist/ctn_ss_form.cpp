// The songs and setlists page's form table.
#include "pages/setlist/ctn_ss_form.h"

namespace songs::form {

namespace {

// Builds the page's fixed table of controls at its first use and answers requests for the whole
// list or for one control by name. Small helpers fill in the options that controls of one kind
// share, build() calls them in creation order, and table() keeps the result. Controls refer to
// their parent box and caption label by name string, so a renamed control needs the same change at
// each mention.
FormEntry label(const char* name, Rect rect, const char* parent, const char* text, Align align = Align::Left,
                Font font = {kSystem, 15})
{
    return toolkit::form::entryAt<FormEntry>(name, rect, parent, text, font, align);
}

// A list and a title field are read by the caption over or beside them.
FormEntry list(const char* name, Rect rect, const char* parent, const char* caption, int firstColumn, bool drag,
               const char* help)
{
    FormEntry e = toolkit::form::entryAt<FormEntry>(name, rect, parent, {}, {kBraille, 14});
    e.captionLabel = caption;
    // The second column gets no width here. In Lbx_SsSng the first takes 100 of the box's 340,
    // which leaves 240 for the title.
    e.columns = 2;
    e.widths = {firstColumn};
    e.background = kListBase;
    // On for the lists whose order the user can change, off for the two lists of available items,
    // which are just picked from.
    e.dragRows = drag;
    e.help = help;
    return e;
}

FormEntry field(const char* name, Rect rect, const char* parent, const char* caption, const char* help)
{
    FormEntry e = toolkit::form::entryAt<FormEntry>(name, rect, parent, {}, {kBraille, 14}, Align::Center);
    e.captionLabel = caption;
    // The help texts passed to this helper promise 16 characters as well, so both have to change
    // together.
    e.maxLength = 16;
    e.colour = kFieldText;
    e.help = help;
    return e;
}

FormEntry frame(const char* name, Rect rect) { return toolkit::form::entryAt<FormEntry>(name, rect); }

FormEntry timer(const char* name)
{
    // The empty rectangle gives a timer no place on the page; its period is the one option set.
    FormEntry e = toolkit::form::entryAt<FormEntry>(name, {});
    e.period = 50;
    return e;
}

// Each frame is pushed before the controls that name it as parent. Child positions are not
// relative to the frame: Rr_Comm1 spans y 35 to 325 and Llb_SsMd1 inside it sits at y 45, so
// moving a frame means editing its children's rectangles too.
std::vector<FormEntry> build()
{
    const Font heading{kSystem, 15, true};
    const Font hint{kSystem, 14, false, true};
    // These two strings must match the frame names pushed below, or the controls would name a
    // parent that is not in the table.
    const char* song = "Rr_Comm1";
    const char* setlist = "Rr_Comm2";
    std::vector<FormEntry> out;
    out.push_back(label("Llb_SsBg1", {40, 10, 100, 20}, "", "SONG", Align::Left, heading));
    out.push_back(label("Llb_SsBg2", {40, 346, 100, 20}, "", "SETLIST", Align::Left, heading));
    out.push_back(frame("Rr_Comm1", {10, 35, 1140, 290}));
    out.push_back(label("Llb_SsMd1", {70, 45, 100, 20}, song, "Song List"));
    out.push_back(label("Llb_SsMd2", {440, 45, 141, 20}, song, "Presets In Song"));
    out.push_back(label("Llb_SsMd3", {810, 45, 149, 20}, song, "Avaiable Presets"));
    out.push_back(label("Llb_SsSm1", {439, 210, 150, 20}, song, "Preset BPM In Song"));
    out.push_back(label("Llb_SsSm2", {428, 274, 80, 20}, song, "Song Title", Align::Right));
    out.push_back(list("Lbx_SsSng", {40, 70, 340, 226}, song, "Llb_SsMd1", 100, true,
                       "Click to select a song. Right-click for copy. Drag and Drop to change the order."));
    // Shorter than its neighbours to make room below: it ends at y 191, and the tempo control
    // starts at 210 and the title field at 274.
    out.push_back(list("Lbx_SsPstInSng", {410, 70, 340, 121}, song, "Llb_SsMd2", 60, true,
                       "Click to select a preset in song. Drag and Drop to change the order."));
    out.push_back(list("Lbx_SsAvPst", {780, 70, 340, 226}, song, "Llb_SsMd3", 100, false, "Double-click to select a preset."));
    // Built directly because field() would add a length limit and a help text that this control
    // does not have.
    FormEntry bpm = toolkit::form::entryAt<FormEntry>("Dcb_SngBpm", {607, 210, 100, 22}, song, "  Preset", {kBraille, 14});
    bpm.captionLabel = "Llb_SsSm1";
    out.push_back(bpm);
    out.push_back(label("Label1", {1004, 46, 100, 20}, song, "Double-click", Align::Right, hint));
    out.push_back(field("Txf_SsSngTtl", {527, 274, 184, 22}, song, "Llb_SsSm2",
                        "Enter the title of the selected song. Up to 16 characters."));
    out.push_back(frame("Rr_Comm2", {10, 370, 1140, 290}));
    out.push_back(label("Llb_SsMd4", {70, 380, 100, 20}, setlist, "Setlists"));
    out.push_back(label("Llb_SsMd5", {440, 380, 154, 20}, setlist, "Songs In Setlist"));
    out.push_back(label("Llb_SsMd6", {810, 380, 148, 20}, setlist, "Available Songs"));
    out.push_back(label("Llb_SsSm3", {428, 609, 80, 20}, setlist, "Setlist Title", Align::Right));
    out.push_back(list("Lbx_SsSet", {40, 405, 340, 226}, setlist, "Llb_SsMd4", 100, true,
                       "Click to select a setlist. Right-click for copy. Drag and Drop to change the order."));
    out.push_back(list("Lbx_SsSngInSet", {410, 405, 340, 162}, setlist, "Llb_SsMd5", 75, true,
                       "Click to select a song in setlist. Drag and Drop to change the order."));
    out.push_back(list("Lbx_SsAvSng", {780, 405, 340, 226}, setlist, "Llb_SsMd6", 100, false, "Double-click to select a song."));
    out.push_back(label("Label2", {1004, 380, 100, 20}, setlist, "Double-click", Align::Right, hint));
    out.push_back(field("Txf_SsSetTtl", {527, 609, 184, 22}, setlist, "Llb_SsSm3",
                        "Enter the title of the selected setlist. Up to 16 characters."));
    out.push_back(timer("Tmr_CopySet"));
    out.push_back(timer("Tmr_CopySng"));
    return out;
}

const toolkit::form::FormTable<FormEntry>& table()
{
    // A function-local static is built once, even if several threads make the first call, and
    // lives until the program ends.
    static const toolkit::form::FormTable<FormEntry> all(build());
    return all;
}

}  // namespace

const std::vector<FormEntry>& entries() { return table().entries(); }

const FormEntry* entry(const std::string& name) { return table().entry(name); }

}  // namespace songs::form
