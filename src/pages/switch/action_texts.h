// What the switch action editor shows for the shown action half: the property area, the
// switch MIDI message list and its editor popups, the audio assignment list and its
// popups. Pure functions over stored values: any byte yields a text and a popup layout,
// never a read outside a table. A stored value without a row gets an extra row with its
// number (model::fillFor), which the page never stores back. Texts are Latin-1 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/popup_fill.h"
#include "pages/switch/action_logic.h"

namespace swaction {

using model::Devices;
using model::FieldView;
using model::PopupFill;

// Text colours of the editor's lists and labels.
constexpr uint32_t kRowSelected = 0x008000;   // background of the selected row
constexpr uint32_t kRowBackground = 0x000000;
constexpr uint32_t kTextSelected = 0x000000;
constexpr uint32_t kTextOn = 0xFFFFFF;
constexpr uint32_t kTextDim = 0x222222;

// A switch type the editor knows and that has properties beyond "Press" and "Type"
// (1 Preset .. 17 Pst.BPM-). Type 0 and a stored type above 17 show only those two.
constexpr bool hasAction(int64_t typeSw) { return typeSw >= 1 && typeSw <= 17; }

// ---- Property area: six popups with their labels ----
// Number of slots in use (1..n) for a switch type: 2, 4, 6, 3, 3, 4, then 3; an unknown
// type uses 2, like None.
int slotsInUse(int64_t typeSw);

struct PropView {
    int pressRow = 0;                 // Dcb_SwProp1: row NorHld ("Normal", "Hold")
    PopupFill type;                   // Dcb_SwProp2: the 18 switch types
    std::array<FieldView, 4> props;   // Dcb_SwProp3 .. Dcb_SwProp6 with their labels
    int inUse = 2;                    // slots 1..inUse are enabled with white labels
};
// The property area for the shown half of `rec`. `rec` must already have had the Hold LED
// rule applied (applyHoldLedRule); this function only reads.
PropView propView(ConstRecord rec, int64_t norHld, int64_t typeSw);

// ---- Switch MIDI message list (columns 1..5) ----
// Message type, device or port, number, On value, Off value. Columns 2..5 follow the type;
// a type above 7 reads as a Delay. The Off column is empty unless the switch type is IA
// or Tap Tempo.
std::array<std::string, 5> midiRowTexts(const MidiMessage& message, int64_t typeSw, const Devices& devices);
// The list shows messages (enabled, row 0 selected) for a half with an action; else it is
// empty, disabled and has no selected row.
constexpr bool midiListActive(int64_t typeSw) { return hasAction(typeSw); }
// Text colour of a row (every column); dim while the half has no action.
constexpr uint32_t midiTextColour(bool selected, int64_t typeSw)
{
    return selected ? kTextSelected : (hasAction(typeSw) ? kTextOn : kTextDim);
}

// ---- Switch MIDI message editor: Dcb_SwMidi1 .. Dcb_SwMidi5 ----
struct MidiEditorView {
    bool idle = true;                 // no switch type: all five popups idle
    PopupFill type;                   // popup 1: the eight message types
    std::array<FieldView, 4> fields;  // popups 2..5 (device/port, number, On, Off)
};
MidiEditorView midiEditorView(const MidiMessage& message, int64_t typeSw, const Devices& devices);

// ---- Audio assignment list and popups ----
// Columns 1 and 2: the target name (its number for a code without a name) and the
// polarity name.
std::array<std::string, 2> audioRowTexts(const AudioRow& row);
constexpr uint32_t audioTextColour(bool selected, int64_t typeSw)
{
    return selected ? kTextSelected : (typeSw == 2 ? kTextOn : kTextDim);
}
struct AudioEditorView {
    bool active = false;              // IA: both popups filled and enabled
    std::array<FieldView, 2> fields;  // Assign, Polarity
};
AudioEditorView audioEditorView(bool ia, const AudioRow& row);

}  // namespace swaction
