// The switch page without widgets: its page state, the unpacking of a switch half, the
// selection page by page, the title stores, the page title merges of a per-switch read
// and write, the per-switch factory default, the switch copy and the texts of the
// menu and the hover help. Everything reads and writes Module1's device image; nothing
// here talks to the controller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/busy_guard.h"
#include "model/module1.h"
#include "model/record_menu.h"
#include "model/switch_record.h"

namespace switchpage {

constexpr int kPages = model::sw::kPages;        // 8 switch pages
constexpr int kPerPage = model::sw::kPerPage;    // 12 switches on each
constexpr int kSwitches = model::sw::kCount;     // 96 switch addresses
constexpr int kRows = 8;                         // audio assignments, MIDI messages per half

constexpr uint32_t kOvalSelected = 0x0080FF;
constexpr uint32_t kOvalIdle = 0x000000;
constexpr uint32_t kLabelOff = 0x222222;

// The page state: the properties of the page, with their declared inclusive bounds, so
// unused cells exist and stay 0.
struct SwState {
    int64_t PressSw = 0;    // the selected switch on the shown page, 0..11
    int64_t NrPgOnSw = 0;   // the shown page, 0..7
    int64_t RowAud = 0;     // selected row of the audio list, 0..7
    int64_t RowMidi = 0;    // selected row of the MIDI list, 0..7
    int64_t NorHld = 0;     // the shown half: 0 Normal, 1 Hold
    std::array<std::array<int64_t, 3>, 10> DataSwAud{};   // row j: target, polarity
    int64_t AddSw = 0;      // 12 x NrPgOnSw + PressSw
    std::array<std::array<int64_t, 6>, 10> DataSwMidi{};  // row j: the five message bytes
    int64_t SwDisplaying = 0;
    int64_t TypeSw = 0;     // switch type of the shown half

    // Bounded views of the index properties, which other windows also write.
    int page() const;       // NrPgOnSw within 0..7
    int pressed() const;    // PressSw within 0..11
    int address() const;    // AddSw within 0..95
    int half() const;       // NorHld: 0 or 1
};

using model::BusyGuard;

// Unpacks half `half` (0 Normal, 1 Hold) of the switch record at AddSw: TypeSw, the
// audio targets and polarities, the MIDI message bytes. Bytes are taken as they are.
void unpackHalf(SwState& st, int half);

// Selecting switch n (0..11) of the shown page: PressSw, Normal half, first list rows,
// AddSw and the unpacked Normal half. A number outside 0..11 changes nothing and
// returns false.
bool selectSwitch(SwState& st, int n);
// A page step by -1 or +1: the neighbouring page with its first switch selected and its
// Normal half unpacked. The pages do not wrap: a step past page 1 or page 8 changes
// nothing and returns false.
bool stepPage(SwState& st, int delta);
// After a whole display from scratch: page 1, switch 1, Normal half, first rows.
void resetState(SwState& st);

// The oval fills of the shown page: the selected one 0x0080FF, the others black.
std::array<uint32_t, 12> ovalFills(int selected);

// "PAGE 1".."PAGE 8".
std::string pageLabel(int page);
// "  Audio.1".."  Audio.8", "  MIDI.1".."  MIDI.8".
std::string audioRowText(int j);
std::string midiRowText(int j);

// --- titles ---
// The title rule over typed text into the title of switch address `address`; returns the
// cache text, which is also stored in TtlSw. An address outside 0..95 stores nothing.
std::string storeSwitchTitle(int address, std::u32string_view typed);
// The same for the title of page `page` (0..7) in the page title table and TtlPg.
std::string storePageTitle(int page, std::u32string_view typed);

// --- per-switch read and write ---
// The 16 bytes of page title p (0..7) in a 256-byte table: 16p .. 16p + 15.
constexpr size_t pageTitleOffset(int page) { return static_cast<size_t>(page) * 16; }
using TitleTable = std::array<Module1::Byte, 256>;
// After a read of the controller's page title table into BufferData: copies the shown
// page's 16 bytes (as they came, without the title rule) into DataPgTtl; the other 240
// bytes keep the editor's values.
void mergeReadPageTitle(int page);
// Before a write: the controller's table (BufferData) with the editor's title of the
// shown page in place of the controller's; the table to send, from its own buffer (the
// image keeps every title the user edited).
TitleTable pageTitlesToWrite(int page);

// --- factory default and copy ---
// The factory default of switch address `address` (0..95) for "Set to Default": the
// switch defaults table, which keeps the Hold LED 0 where the factory image lights it.
std::array<Module1::Byte, model::sw::kSize> defaultSwitchRecord(int address);
// Writes the default into record `address`; false (nothing written) outside 0..95.
bool makeDefault(int address);
// Copies the 128 bytes of record `source` into record `target` and the source's cache
// text into the target's TtlSw entry. False, nothing copied, when either is outside 0..95.
bool copySwitch(int source, int64_t target);

// --- menu and hover help ---
// The entries of a switch button's menu for a connection state: the two device entries
// only in normal mode (2).
std::vector<std::string> menuEntries(int64_t connectDevice);
enum class MenuAction { None, Copy, Default, Read, Write };
MenuAction menuAction(std::string_view text);

inline constexpr const char* kHelpSwitch = "Click to selelct a switch.";
inline constexpr const char* kHelpTitle = "Enter the title of this switch. Up to 16 characters.";
inline constexpr const char* kHelpPageTitle = "Enter the title of the current page. Up to 16 characters.";
inline constexpr const char* kHelpPageDown = "Click to decrease page number.";
inline constexpr const char* kHelpPageUp = "Click to increase page number.";
inline constexpr const char* kHelpMidi = "Click to set MIDI for this switch.";

inline constexpr const char* kDefaultComplete = "Default complete.";
inline constexpr const char* kCopyCompleted = "Copy completed";

}  // namespace switchpage
