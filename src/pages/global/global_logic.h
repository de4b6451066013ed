// The global settings page without widgets: the row names of its five lists, the AUDIO
// and OTHERS settings with their texts and popup rows, the OTHERS row-to-byte map, the
// Max.BankSong limit, the SysEx table's cells, and the group read and write of the global
// area. Everything reads Module1's device image or the bytes it is given; nothing here
// talks to the controller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/global_area.h"
#include "model/module1.h"
#include "model/popup_fill.h"

namespace global {

using Module1::Byte;
using GlobalRecord = std::array<Byte, model::glb::kSize>;

// Rows of the five lists.
constexpr int kMidiRows = 4;
constexpr int kDevRows = 16;
constexpr int kSysRows = 64;
constexpr int kSysColumns = 17;  // the name, then the 16 bytes of a message
constexpr int kAudioRows = 7;
constexpr int kOthersRows = 10;

// The selected row of every list of the page; the rest is the lists' common look
// (toolkit::fillRowCell, toolkit::penRowText).
constexpr uint32_t kRowSelected = 0x0080FF;

// The two entries of a list's menu: its group read from and written to the controller.
struct GroupMenu {
    const char* read;
    const char* write;
};
inline constexpr GroupMenu kAudioMenu{"Read AUDIO from TRISOR X6", "Write AUDIO to TRISOR X6"};
inline constexpr GroupMenu kOthersMenu{"Read OTHERS from TRISOR X6", "Write OTHERS to TRISOR X6"};
inline constexpr GroupMenu kSysExMenu{"Read MIDI SysEx from TRISOR X6", "Write MIDI SysEx to TRISOR X6"};
inline constexpr GroupMenu kGeneralMenu{"Read General Setting from TRISOR X6", "Write General Setting to TRISOR X6"};
inline constexpr GroupMenu kDevicesMenu{"Read Device List from TRISOR X6", "Write Device List to TRISOR X6"};

// Column 0 of each list, in row order ("  In/OUT/Dup.PC", "  Dev.01", "  SysEx.01", ...).
const std::vector<std::string>& midiRowNames();
const std::vector<std::string>& devRowNames();
const std::vector<std::string>& sysRowNames();
const std::vector<std::string>& audioRowNames();
const std::vector<std::string>& othersRowNames();

// What a popup holds for one row: its caption, its rows, how many of them stand for
// stored codes, and the row to select. A stored code without a row gets one extra row
// showing its number, selected; choosing that row stores nothing.
struct PopupFill : model::PopupFill {
    std::string label;
};

// --- AUDIO: row r shows global byte 17 + r ---
constexpr int kLoop12RtnRow = 1;
// The byte of an AUDIO row, -1 for a row the list does not have.
int audioByte(int row);
// The value cell of a row from the global area (an unknown code shows its number).
std::string audioCellText(int row, std::span<const Byte> glb);
PopupFill audioPopup(int row, std::span<const Byte> glb);

// --- OTHERS: the rows do not follow the byte order (rows 7, 8 and 9 show 35, 36, 34) ---
constexpr int kOperationModeRow = 0;
constexpr int kPresetsPerSongRow = 2;
constexpr int kMaxBankSongRow = 3;
constexpr int kPresetsPerSongFirst = 3;  // popup row 0 is "3"
// The byte of an OTHERS row, -1 for a row the list does not have.
int othersByte(int row);
// The code a popup row of an OTHERS row stores: the row itself, or row + 3 for
// Preset/BankSong.
int othersCode(int row, int popupRow);
// The popup row of a stored code (the inverse of othersCode; may be outside the rows).
int othersPopupRow(int row, int code);
std::string othersCellText(int row, std::span<const Byte> glb);
// Row 0 lists "Preset" and the 64 setlist titles; row 3 "001".."255" while byte 27 is 0
// and "001".."120" otherwise.
PopupFill othersPopup(int row, std::span<const Byte> glb);

// In a setlist mode (byte 27 not 0) Max.BankSong (byte 30) is at most 119, the song
// places of a setlist. Brings a larger byte down; returns whether it changed anything.
bool clampMaxBankSong(std::span<Byte> glb);

// --- SysEx table: cell (r, c), c 1..16, is byte c - 1 of message r ---
struct SysExCell {
    int record = 0;  // 0..3
    int offset = 0;  // 0..255 within the record
};
// The SysEx memory byte of a cell; nothing for column 0 or a cell outside the table.
std::optional<SysExCell> sysExCell(int row, int column);
// "--" for an empty byte (0x80 and above), else two upper-case hexadecimal digits.
std::string sysExCellText(int row, int column);
// What a typed cell stores: "--" is 0x80, two characters [0-7][0-9A-F] their value;
// anything else (lower case, blanks, 80 to FF, one or three characters) nothing.
std::optional<Byte> parseSysExEntry(std::string_view text);
// Stores a byte at a cell (no effect outside the table).
void storeSysEx(int row, int column, Byte value);

// --- group read and write of the global area (0 MIDI 0..15, 1 AUDIO 17..24, 2 OTHERS 27..36) ---
bool isGroup(int64_t group);
// The image after a group read: the group's bytes from the controller's record, every
// other byte as the image holds it.
GlobalRecord mergeGroupRead(std::span<const Byte> controller, std::span<const Byte> image, int group);
// A group write: what goes to the controller (its own record with the group's bytes
// replaced by the image's) and what the image holds afterwards (its own three groups,
// edited or not, and the controller's values of the bytes of no group, which now equal
// what was sent).
struct GroupWrite {
    GlobalRecord outgoing{};
    GlobalRecord image{};
};
GroupWrite mergeGroupWrite(std::span<const Byte> controller, std::span<const Byte> image, int group);

}  // namespace global
