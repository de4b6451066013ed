// Row texts of the preset page's lists and popups, and the MIDI message list and editor
// layouts. Pure functions over stored bytes: any byte value yields a text, never a read
// outside a table. Texts are Latin-1 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/popup_fill.h"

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

// Popup rows for stored values, popups with labels and the device list are the model's.
using model::PopupFill;
using model::fillFor;
using model::Devices;
using model::FieldView;
using model::kLabelOn;
using model::kLabelOff;

// One message: type, device index or port code, value 1, value 2.
using MidiMessage = std::array<int64_t, 4>;

// Columns 1 to 4 of one row of the MIDI message list.
std::array<std::string, 4> midiRowTexts(const MidiMessage& message, const Devices& devices);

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
