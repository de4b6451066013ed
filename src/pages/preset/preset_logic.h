// The preset page without widgets: its working state, the unpacking of a preset record,
// the IA switch states, drag reordering, copy, factory default and the stores of every
// editing popup. Everything reads and writes Module1's device image; nothing here talks
// to the controller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/module1.h"
#include "model/preset_record.h"
#include "pages/preset/preset_texts.h"

namespace preset {

// Offsets inside a 192-byte preset record (model/preset_record.h).
namespace rec = model::preset;
constexpr int kRecordSize = rec::kSize;
constexpr int kCombNormal = rec::kIaNormal;
constexpr int kCombHold = rec::kIaHold;
constexpr int kVolumeA = rec::kVolumeA;
constexpr int kVolumeB = rec::kVolumeB;
constexpr int kXpdl = rec::kPedalMode;
constexpr int kBpm = rec::kTempo;
constexpr int kMidi = rec::kMessages;
constexpr int kTitle = rec::kTitle;
constexpr int kTitleSize = rec::kTitleSize;

// Offsets inside a 128-byte switch record: each half starts with the switch type and
// its flags byte.
constexpr int kSwNormalHalf = 0;
constexpr int kSwHoldHalf = 56;
constexpr int kSwTypeIa = 2;

constexpr int kPages = 8;
constexpr int kSwitches = 12;
constexpr int kMessages = 16;

constexpr uint32_t kOvalBorderSettable = 0xAAAAAA;
constexpr uint32_t kOvalBorderFixed = 0x222222;
constexpr uint32_t kOvalOn = 0xFF0000;
constexpr uint32_t kOvalOff = 0x000000;

// The page's working state. Names and shapes are the page's properties; arrays keep
// their declared inclusive bounds, so unused cells exist and stay 0.
struct PstState {
    int64_t RowPst = 0;
    int64_t PstDisplaying = 0;
    std::array<std::array<int64_t, 5>, 17> DataPstMidi{};
    std::array<std::array<int64_t, 9>, 3> DataPstComb{};
    std::array<int64_t, 7> DataPstXpdl{};
    int64_t NrPgOnPst = 0;
    std::array<int64_t, 13> PressCanSw{};
    int64_t RowMidi = 0;
    int64_t DragPstIng = 0;
    int64_t DragPstRow = 0;
    int64_t DropPstRow = 0;

    // Bounded views of the index properties, which other windows also write.
    int preset() const;     // RowPst within 0..900
    int page() const;       // NrPgOnPst within 0..7
    int midiRow() const;    // RowMidi within 0..15
    std::span<Module1::Byte> record() const;  // preset record preset()

    MidiMessage message(int row) const;
    std::array<int64_t, 6> xpdl() const;
};

// Unpacks preset record `preset` into DataPstComb, DataPstXpdl and DataPstMidi.
void ConvPstData(PstState& st, int64_t preset);

// The title of a record: its 16 title bytes as Latin-1 characters, trimmed.
std::string presetTitle(int preset);
// Rebuilds TtlPst of all 901 presets from their title bytes.
void rebuildPresetTitles();
// The title rule: the first 16 characters of `typed` (code points), padded with spaces,
// codes 32..122 kept and any other stored as '*', into the title bytes of `preset`.
// Returns the stored title trimmed.
std::string storeTitle(int preset, const std::u32string& typed);

// External devices for the MIDI texts: titles from the device title table (trimmed)
// and the PC# offsets from DevOffSet. `deviceTitleCache` reads TtlDev.
Devices devices();
std::array<std::string, 16> deviceTitleCache();

// --- IA switch states ---
// Whether switch `s` of page `page` can be set in the shown layer.
bool settable(int page, int s, bool hold);

struct OvalView {
    uint32_t border = kOvalBorderFixed;
    uint32_t fill = kOvalOff;
};
struct CombView {
    std::string pageText;    // "PAGE n"
    std::string pageTitle;   // TtlPg(p)
    std::array<std::string, 12> labels;
    std::array<OvalView, 12> ovals;
};
// Computes PressCanSw for the shown page and layer and what the box shows.
CombView fillComb(PstState& st, bool hold);
// A click on oval `s`: toggles the switch's bit in DataPstComb and the record when it is
// settable. Returns the new fill, or nothing when the click changed nothing.
std::optional<uint32_t> mouseDownSw(PstState& st, int s, bool hold);

// --- drag reordering ---
// Moves record `from` to `to`, the records between shifting one place towards `from`,
// and rebuilds TtlPst. Returns false (nothing moved) when the two are equal or out of
// range.
bool moveRecord(int64_t from, int64_t to);

// --- copy ---
struct ByteRange {
    int first;
    int last;
};
// The bytes that copy part `area` (0 all, 1 audio, 2 MIDI, 3 title) covers; an unknown
// part copies nothing.
std::optional<ByteRange> copyRange(int64_t area);
// The records that target `add` names: one preset 0..900, or all of them for 901.
std::vector<int> copyTargets(int64_t add);
// Copies the part of record `source` into each target in ascending order. Returns the
// targets whose title changed hands (parts 0 and 3), in order; TtlPst is updated.
std::vector<int> copyPreset(int source, int64_t add, int64_t area);

// --- factory default ---
std::array<Module1::Byte, kRecordSize> defaultPreset(int index);

// --- edits of the popups; `row` was checked against the popup's real rows ---
void storeBpm(const PstState& st, int row);
void storeVolume(const PstState& st, int which, int row);  // which 0: A, 1: B
void storeXpdlMode(PstState& st, int row);
void storeXpdl(PstState& st, int k, int row);              // k 1..5
void storeMidiType(PstState& st, int row);
void storeMidiField(PstState& st, int field, int row);     // field 1..3

}  // namespace preset
