// Row texts of the preset page's lists and popups, and the MIDI message list and editor
// layouts. Pure functions over stored bytes: any byte value yields a text, never a read
// outside a table. Texts are Latin-1 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace preset {

// Decimal with leading zeros to at least `width` digits; a longer number is written whole.
std::string digits(int64_t value, int width);

// Column 0 of the preset list: " P.001" .. " P.900", then " P.GLB" for the global preset.
std::string presetRowLabel(int index);
// Column 0 of the MIDI message list: "MIDI.01" .. "MIDI.16".
std::string midiRowLabel(int index);

std::vector<std::string> volumeRows();          // 128 rows, row = volume code
std::vector<std::string> bpmRows();             // 173 rows, row = BPM code - 39
std::vector<std::string> xpdlModeRows();        // "Global", "Preset"
std::vector<std::string> numberRows(int count); // "000" .. count - 1 in three digits

// A popup's rows and the row to select for a stored value. When the stored value has no
// row, one extra row showing the value as its number is appended and selected; the
// popup's handler takes only rows below `realRows`, so choosing it stores nothing.
struct PopupFill {
    std::vector<std::string> rows;
    int selected = -1;
    int realRows = 0;
};
// `shown` is the number the extra row shows (the stored byte where the row index is
// derived from it, as for the tempo).
PopupFill fillFor(std::vector<std::string> rows, int64_t stored);
PopupFill fillFor(std::vector<std::string> rows, int64_t stored, int64_t shown);

// The external devices as the MIDI texts see them.
struct Devices {
    std::array<std::string, 16> titles;   // trimmed titles
    std::array<int64_t, 16> offsets{};    // PC# offset: non-zero counts programs from 1
    std::string title(int64_t device) const;  // unknown index: its number
    bool offset(int64_t device) const;        // unknown index: no offset
};

// One message: type, device index or port code, value 1, value 2.
using MidiMessage = std::array<int64_t, 4>;

// Columns 1 to 4 of one row of the MIDI message list.
std::array<std::string, 4> midiRowTexts(const MidiMessage& message, const Devices& devices);

// Label colours of the editors: in use and not in use.
constexpr uint32_t kLabelOn = 0xFFFFFF;
constexpr uint32_t kLabelOff = 0x222222;

// One detail popup of an editor with its label.
struct FieldView {
    bool active = false;
    std::string label = "Null";  // "Null" while not in use
    PopupFill fill;              // empty while not in use
};

// The MIDI message editor for one message: popup 1 (type) and popups 2 to 4.
struct MidiEditorView {
    PopupFill type;                  // the eight type rows, selected row = type
    std::array<FieldView, 3> fields; // popups 2, 3, 4
};
MidiEditorView midiEditorView(const MidiMessage& message, const Devices& devices);

// The expression pedal box: the mode popup and the five detail popups.
struct XpdlView {
    PopupFill mode;
    std::array<FieldView, 5> fields;
};
// `xpdl` holds preset bytes 104..109; `deviceTitles` the device title cache.
XpdlView xpdlView(const std::array<int64_t, 6>& xpdl, const std::array<std::string, 16>& deviceTitles);

}  // namespace preset
