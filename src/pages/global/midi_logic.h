// The MIDI box of the global settings page without widgets: the texts of the general MIDI
// settings grid and the device list, the rows and selections of their popups, which byte
// a popup choice stores, the device title rule and the merge of a General Setting write.
// Every function takes any byte value: a code without a text or row shows as its number,
// and nothing reads outside a table. Texts are Latin-1 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/module1.h"
#include "pages/global/global_logic.h"

namespace glbmidi {

using Module1::Byte;

constexpr int kMidiRows = 4;     // In/OUT/Dup.PC, Time Clock, XPDL, Tempo CC
constexpr int kMidiPopups = 6;   // Dcb_GlbMidi1 .. 6, popup k edits column k + 1
constexpr int kDevices = 16;
constexpr int kDevPopups = 4;    // Port, Channel, PC# Offset, Max. Scroll PC#
constexpr int kRowXpdl = 2;
constexpr int kRowTempo = 3;

// Caption colours of the MIDI popups: in use; not in use after a fill; not in use after a
// cell click or a change of the pedal source.
constexpr uint32_t kLabelOn = 0xFFFFFF;
constexpr uint32_t kLabelFilled = 0x222222;
constexpr uint32_t kLabelClicked = 0x444444;
// The trimmed title of device d from the device title table (bytes 16d .. 16d + 15);
// an index outside 0..15 gives its number.
std::string devTitle(std::span<const Byte> devTtl, int device);

// ---- General MIDI settings grid ----

// The text of the grid cell that shows global byte `offset` (0..15) holding `code`: the
// cell name ("In Channel ") followed by the value in parentheses ("(None)").
std::string midiCellText(int offset, int code, std::span<const Byte> devTtl);

struct Cell {
    int row;
    int column;
    std::string text;
};
// Every cell a refill of the grid writes, in order. With a pedal source other than 0 the
// five pedal details are written empty; cells of no setting are not in the list.
std::vector<Cell> midiListCells(std::span<const Byte> glb, std::span<const Byte> devTtl);

// The global byte popup k (0..5) edits on grid row `row`; nothing where the popup edits
// nothing. Popups 5 and 6 edit bytes 10 and 11 on every row.
std::optional<int> midiEditByte(int row, int popup);
// Whether popup k is in use on grid row `row`: row 0 and 3 popups 1..4, row 1 popups 1..2,
// row 2 all six while the pedal source (byte 6) is 0 and only popup 1 otherwise.
bool midiPopupInUse(int row, int popup, std::span<const Byte> glb);

// A popup's rows and selection for a stored value (the page's own fill; its label is not
// used here). When the value has no row, one extra row showing it as its number is
// appended and selected; only rows below `realRows` stand for a value, so choosing the
// extra row stores nothing.
using PopupFill = global::PopupFill;
PopupFill fillFor(std::vector<std::string> rows, int stored);

struct MidiPopup {
    bool inUse = false;
    std::string label = "Null";
    PopupFill fill;  // empty while not in use
};
// The six popups of grid row `row` (0..3) for the stored global bytes.
std::array<MidiPopup, kMidiPopups> midiPopups(int row, std::span<const Byte> glb,
                                              std::span<const Byte> devTtl);

// ---- Device list ----

// The PC# offset the texts use: any non-zero byte counts as 1.
constexpr int offsetOf(int code) { return code != 0 ? 1 : 0; }

// Columns 1 to 5 of device d's row: title (from `title`), port, channel, offset and the
// Max. Scroll PC# (three digits of the stored value plus the offset).
std::array<std::string, 5> devListCells(std::span<const Byte> info, int device, const std::string& title);

struct DevPopups {
    std::array<PopupFill, kDevPopups> fills;
    std::string title;  // for Txf_GlbDevTtl
};
// The four device popups and the title of device d.
DevPopups devPopups(std::span<const Byte> info, std::span<const Byte> devTtl, int device);
// The Max. Scroll PC# popup: 127 rows, row r for the stored value r + 1, shown r + 1 + offset.
PopupFill maxScrollFill(int offsetCode, int stored);
// The info byte (0..3 of the device's record) popup k writes, and the value for a row.
constexpr int devEditByte(int popup) { return popup; }
constexpr int devEditValue(int popup, int row) { return popup == 3 ? row + 1 : row; }

// ---- Device titles ----

// Which grid cells show device d: the pedal device cell (only while the source is 0) and
// the tempo device cell.
struct TitleShownIn {
    bool pedal = false;
    bool tempo = false;
};
TitleShownIn titleShownIn(std::span<const Byte> glb, int device);

}  // namespace glbmidi
