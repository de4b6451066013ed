// The switch page's form tables.
#include "pages/switch/ctn_sw_form.h"

#include <array>

namespace switchpage::form {

namespace {

// Pads to two digits, so 7 gives "07" and 12 stays "12". The switch entries are named this way and
// have to match the members such as `Ovl_SwSw07`.
std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The rectangle is in form coordinates even when a parent is named: the oval at x 1043 belongs to
// a box that starts at 980 and is only 170 wide. Moving a box therefore means moving the numbers
// of its contents too. The colour is set after `entryAt`, which does not take it, and is white
// unless given.
FormEntry make(std::string name, Rect rect, std::string parent = {}, std::string text = {}, Font font = {},
               Align align = Align::Left, uint32_t colour = 0xFFFFFF)
{
    FormEntry s =
        toolkit::form::entryAt<FormEntry>(std::move(name), rect, std::move(parent), std::move(text), font, align);
    s.colour = colour;
    return s;
}

// An outlined group box without a parent. The entries placed inside name it as theirs.
FormEntry box(const char* name, Rect rect)
{
    FormEntry s = make(name, rect);
    s.borderWidth = 1.0;
    s.corner = 16;
    return s;
}

// Column widths that share a list's width equally, the last column taking any remainder.
// The widths are always given: a list box stretches its last column over an empty list.
std::vector<int> sharedColumns(int width, int count)
{
    std::vector<int> widths;
    // Integer division drops the remainder and the last column gets it back, so the sum is exactly
    // `width`: 390 over 3 gives 130 each, 100 over 3 gives 33, 33, 34. A count of 0 returns an
    // empty list without dividing.
    for (int c = 0; c < count; ++c)
        widths.push_back(c + 1 < count ? width / count : width - (count - 1) * (width / count));
    return widths;
}

// Ovals of switches 1..12: the lower row of the wide box 154 points apart, the upper row
// over switches 3 to 6, switches 11 and 12 in the narrow box.
constexpr std::array<Corner, 12> kOvals{{{73, 192}, {227, 192}, {381, 192}, {535, 192},
                                        {689, 192}, {843, 192}, {381, 87}, {535, 87},
                                        {689, 87}, {843, 87}, {1043, 192}, {1043, 87}}};

// Boxes and frames are appended before the entries that name them as parent; keep that order when
// adding controls.
void switchArea(std::vector<FormEntry>& out)
{
    out.push_back(make("Lbl_SwBg1", {40, 10, 224, 20}, {}, "PAGE TITLE / SWITCH TITLE", {kSystem, 15, true}));
    out.push_back(box("Rr_SwSw1", {10, 35, 940, 219}));
    out.push_back(box("Rr_SwSw2", {980, 35, 170, 219}));
    for (int n = 1; n <= 12; ++n) {
        const Corner o = kOvals[static_cast<size_t>(n - 1)];
        // This split has to agree with `kOvals`, whose last two corners lie in the narrow box.
        const std::string parent = n <= 10 ? "Rr_SwSw1" : "Rr_SwSw2";
        FormEntry oval = make("Ovl_SwSw" + two(n), {o.x, o.y, 44, 44}, parent);
        oval.border = kOvalBorder;
        oval.borderWidth = 2.0;
        out.push_back(oval);
        // Everything about a switch is offset from its oval's corner. Switch 1 at (73, 192) gets
        // its frame at (28, 155), 134 wide, so frame and oval share the centre x 95. With ovals
        // 154 apart, neighbouring frames keep a gap of 20.
        FormEntry frame = make("Rr_Sw" + two(n), {o.x - 45, o.y - 37, 134, 28}, parent);
        frame.borderWidth = 0.5;
        frame.corner = 5;
        out.push_back(frame);
        FormEntry field = make("Txf_SwSw" + two(n), {o.x - 43, o.y - 32, 130, 22}, "Rr_Sw" + two(n), {},
                               {kBraille, 13}, Align::Center);
        field.maxLength = kTitleLength;
        field.background = kFieldBase;
        // The field draws no frame of its own because the `Rr_Sw` entry around it supplies the
        // outline, 2 points out on either side.
        field.framed = false;
        field.readAs = "SWITCH TITLE";  // and the switch's number below: "SWITCH TITLE # 1"
        // This label is appended only after the field, so the link is a name and cannot be
        // resolved while the entry is being built.
        field.captionLabel = "Ladel" + two(n);
        out.push_back(field);
        out.push_back(make("Ladel" + two(n), {o.x - 38, o.y + 23, 32, 20}, parent, "# " + std::to_string(n),
                           {kSystem, 13}, Align::Right, kNumberGrey));
    }
    // These two labels sit right of ovals 11 and 12, 23 points below the oval's top like the
    // number labels on the left.
    out.push_back(make("Ladel13", {1099, 215, 32, 20}, "Rr_SwSw2", "(TS)", {kSystem, 13}, Align::Left, kNumberGrey));
    out.push_back(make("Ladel14", {1098, 110, 32, 20}, "Rr_SwSw2", "(RS)", {kSystem, 13}, Align::Left, kNumberGrey));

    toolkit::form::addPageStepRow(out, {"Rr_SwSw1", "Lbl_SwBg1", "Btn_SwPgDw", {79, 47, 40, 25}, "Lbl_SwPgTtl",
                                        {127, 47, 84, 20}, "PAGE1", {kBraille, 20, true}, "Btn_SwPgUp",
                                        {223, 47, 40, 25}});
    // Fills the space above switches 1 and 2, which the upper row leaves free: it ends at x 314,
    // and the frame of switch 7 starts at 336.
    FormEntry lcd = make("Rr_SwLcd", {30, 81, 284, 50}, "Rr_SwSw1");
    lcd.borderWidth = 0.5;
    lcd.corner = 16;
    out.push_back(lcd);
    FormEntry title = make("TxF_SwPgTtl", {54, 91, 240, 35}, "Rr_SwLcd", {}, {kBraille, 25, true}, Align::Center);
    title.maxLength = kTitleLength;
    title.background = kFieldBase;
    title.framed = false;
    title.readAs = "PAGE TITLE";
    out.push_back(title);
}

void actionArea(std::vector<FormEntry>& out)
{
    const Font caption{kSystem, 15, true};
    out.push_back(make("Lbl_SwBg2", {40, 267, 180, 20}, {}, "MAIN  ATTRIBUTION", caption));
    out.push_back(make("Lbl_SwBg3", {533, 267, 69, 20}, {}, "AUDIO", caption));
    out.push_back(make("Lbl_SwIaOnly", {604, 267, 96, 20}, {}, "IA Switch Only", {kSystem, 14, false, true},
                       Align::Right));
    out.push_back(make("Lbl_SwBg4", {40, 453, 180, 20}, {}, "MIDI", caption));
    out.push_back(box("Rr_SwMain", {10, 292, 454, 149}));
    out.push_back(box("Rr_SwAud", {496, 292, 654, 149}));
    out.push_back(box("Rr_SwMidi", {10, 477, 1140, 183}));

    const Font label{kSystem, 13};
    const Font popup{kBraille, 14};
    constexpr std::array<Corner, 6> kPropLabels{{{25, 315}, {25, 355}, {25, 395}, {244, 315}, {244, 355}, {244, 395}}};
    constexpr std::array<int, 6> kPropPopupLeft{108, 108, 108, 330, 330, 330};
    // Labels 1 to 3 form the left column and 4 to 6 the right. A popup takes its label's top, so
    // only its left edge has a table of its own.
    for (int n = 1; n <= 6; ++n) {
        const Corner l = kPropLabels[static_cast<size_t>(n - 1)];
        out.push_back(make("Lbl_SwProp" + std::to_string(n), {l.x, l.y, 70, 20}, "Rr_SwMain", "Null", label,
                           Align::Right));
        // The captions change with the switch's type: each is read with the box's title.
        FormEntry p = make("Dcb_SwProp" + std::to_string(n), {kPropPopupLeft[static_cast<size_t>(n - 1)], l.y, 100, 22},
                           "Rr_SwMain", "Null", popup);
        p.captionLabel = "Lbl_SwProp" + std::to_string(n);
        p.boxTitle = "Lbl_SwBg2";
        out.push_back(p);
    }

    FormEntry aud = make("Lbx_SwAud", {531, 317, 390, 98}, "Rr_SwAud", {}, popup);
    // `FillAudLbx` writes columns 1 and 2 only; column 0 is the third one counted here.
    aud.columns = 3;
    aud.widths = sharedColumns(aud.rect.w, aud.columns);
    aud.captionLabel = "Lbl_SwBg3";
    out.push_back(aud);
    const char* audLabels[2] = {"Assign", "Polarity"};
    const int audTops[2] = {339, 380};
    for (int n = 1; n <= 2; ++n) {
        // These captions last until the first `FillAudDcb`, which sets both labels from the audio
        // view.
        out.push_back(make("Lbl_SwAud" + std::to_string(n), {946, audTops[n - 1], 60, 20}, "Rr_SwAud",
                           audLabels[n - 1], label, Align::Right));
        // The captions read "Null" while the switch has no audio: each is read with the box's title.
        FormEntry p = make("Dcb_SwAud" + std::to_string(n), {1019, audTops[n - 1], 100, 22}, "Rr_SwAud", "Null", popup);
        p.captionLabel = "Lbl_SwAud" + std::to_string(n);
        p.boxTitle = "Lbl_SwBg3";
        out.push_back(p);
    }

    FormEntry midi = make("Lbx_SwMidi", {35, 495, 1090, 98}, "Rr_SwMidi", {}, popup);
    midi.columns = 6;
    // The widths add up to the list's 1090 points. The popup positions below are running sums from
    // the list's left edge 35: 35 + 138 = 173, then + 168 = 341, + 250 = 591, + 178 = 769, + 178 =
    // 947. Changing a width means recomputing every later position.
    midi.widths = {138, 168, 250, 178, 178, 178};
    midi.captionLabel = "Lbl_SwBg4";
    out.push_back(midi);
    // Popup N starts at the left edge of list column N, its label 3 points further right.
    constexpr std::array<int, 5> kColumnLeft{173, 341, 591, 769, 947};
    // Each popup is narrower than the column it stands under, for example 200 in the 250 of column
    // 2, so neighbours do not touch.
    constexpr std::array<int, 5> kPopupWidth{120, 200, 130, 130, 130};
    for (int n = 1; n <= 5; ++n) {
        const int left = kColumnLeft[static_cast<size_t>(n - 1)];
        FormEntry l = make("Lbl_SwMidi" + std::to_string(n), {left + 3, 599, 130, 20}, "Rr_SwMidi", "Null", label);
        if (n >= 4)
            l.tooltip = "Value";
        out.push_back(l);
        // The captions change with the message type: each is read with the box's title.
        FormEntry p = make("Dcb_SwMidi" + std::to_string(n), {left, 620, kPopupWidth[static_cast<size_t>(n - 1)], 22},
                           "Rr_SwMidi", "Null", popup);
        p.captionLabel = "Lbl_SwMidi" + std::to_string(n);
        p.boxTitle = "Lbl_SwBg4";
        out.push_back(p);
    }
    // The timer has an action handler but no place on the form, hence the empty rectangle.
    out.push_back(make("Tmr_CopySw", {}));
}

const toolkit::form::FormTable<FormEntry>& table()
{
    // Built on the first call and kept for the rest of the run, so later calls share one table and
    // references into it stay usable.
    static const toolkit::form::FormTable<FormEntry> all{switchArea, actionArea};
    return all;
}

}  // namespace

const std::vector<FormEntry>& entries() { return table().entries(); }

// Switch entries carry two digits (`Txf_SwSw03`), while property, audio and MIDI entries carry one
// (`Dcb_SwProp3`).
const FormEntry* entry(const std::string& name) { return table().entry(name); }

}  // namespace switchpage::form
