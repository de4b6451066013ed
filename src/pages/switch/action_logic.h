// The switch action editor without widgets: every edit of the shown action half of a
// switch record as a change of the page's working copies and of the record's bytes.
// Every function takes the 128-byte record and writes only the bytes it names; any
// stored byte is accepted.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/module1.h"

namespace swaction {

using Module1::Byte;
using Record = std::span<Byte>;            // one row of DataSw, 128 bytes
using ConstRecord = std::span<const Byte>;

constexpr int kAudioRows = 8;
constexpr int kMidiRows = 8;
constexpr int kMidiFields = 5;

// The one rule for the shown half: Normal (0) while NorHld is 0, Hold (1) otherwise.
constexpr int halfOf(int64_t norHld) { return norHld == 0 ? 0 : 1; }
// Offset of the shown half in the switch record: 0 Normal, 56 Hold.
constexpr int halfStart(int64_t norHld) { return halfOf(norHld) * 56; }

// One audio assignment as the editor holds it: target code (bits 0..6) and polarity
// (bit 7: 0 Normal, 1 Reverse).
struct AudioRow {
    int64_t target = 0;
    int64_t polarity = 0;
};
constexpr AudioRow audioRowOf(int64_t assignment)
{
    return {assignment & 0x7F, (assignment >> 7) & 0x01};
}
// The stored byte: target + 128 for Reverse.
constexpr Byte assignmentOf(const AudioRow& row)
{
    return static_cast<Byte>((row.target & 0x7F) + 128 * (row.polarity & 0x01));
}

// One switch MIDI message: type, device or port, number, On value, Off value.
using MidiMessage = std::array<int64_t, kMidiFields>;

// ---- Press and Type ----
// A new switch type for the shown half: h + 0 = type, h + 1..h + 55 = 0, h + 2 = 128.
// The other half and the title keep their bytes.
void storeType(Record rec, int64_t norHld, int type);

// ---- Property values ----
// The property slots the value edits write (slot 3 LED colour, 4 preset#/page#/SW Action,
// 5 Pst Change, 6 Group).
enum PropSlot : int { SlotLed = 3, SlotParam = 4, SlotPstChange = 5, SlotGroup = 6 };
// The flags byte with one IA setting replaced by a popup row; bits the setting does not
// own keep their values. SW Action: row 0 clears bit 0, any other row sets it. Pst Change:
// 0 clears bits 1 and 2, 1 sets bit 1 only, 2 and above set bit 2 only. Group: 0 neither
// of bits 5 and 6, 1 bit 5, 2 bit 6, 3 and above both.
int withSwAction(int flags, int row);
int withPstChange(int flags, int row);
int withGroup(int flags, int row);
// Writes the choice of `row` in property slot `slot` for a half of type `typeSw`.
// Returns whether the preset page must hear of it (Main.ChangeSwTtl): true for slots 4
// and 5, false for the LED colour and Group and for a slot that is no value slot.
bool storeProp(Record rec, int64_t norHld, int64_t typeSw, int slot, int row);

// The Hold half may carry an LED colour only while the Normal half's colour (byte 3) is
// "None". Showing a Hold half of a type that has an LED while byte 3 is not 0 clears
// byte 59 first. Returns whether the rule applies (the popup then offers "None" alone).
bool holdLedRuleApplies(ConstRecord rec, int64_t norHld, int64_t typeSw);
bool applyHoldLedRule(Record rec, int64_t norHld, int64_t typeSw);

// ---- MIDI messages ----
// A new message type for message j: type = t, the other four fields 0, in the copy and in
// the record's five bytes.
void storeMessageType(Record rec, int64_t norHld, int j, MidiMessage& copy, int type);
// Field k (1..4) of message j = value, in the copy and in the record's one byte.
void storeMessageField(Record rec, int64_t norHld, int j, MidiMessage& copy, int k, int value);

// ---- Audio assignments ----
// Each edit changes only its own half of the assignment and writes the byte from the
// working copy, so a stored target that no popup row shows survives a polarity change.
void storeAudioTarget(Record rec, int64_t norHld, int row, AudioRow& copy, int target);
void storeAudioPolarity(Record rec, int64_t norHld, int row, AudioRow& copy, int polarity);

// Whether the shown half is an IA action, from its stored type byte.
bool isIaHalf(ConstRecord rec, int64_t norHld);

}  // namespace swaction
