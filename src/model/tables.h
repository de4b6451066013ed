// Layout of the small table areas: page titles (DataPgTtl), device titles (DataDevTtl),
// device information (DataDevInfo) and the SysEx memory (DataSys).
#pragma once

#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/module1.h"
#include "model/record_view.h"

namespace model {
struct ImageSnapshot;
}

namespace model::tables {

using Module1::Byte;

constexpr int kTableSize = 256;
constexpr int kTitleSize = 16;
constexpr int kEntries = 16;

// Page title table: entry p at 16p; 0..7 are the switch pages, 8..15 kept but never shown.
constexpr int kShownPages = 8;
// Device title table: entry d at 16d, the title of external device d.
constexpr int titleOffset(int entry) { return kTitleSize * entry; }
// The 16 bytes of title entry 0..15 of a title table (an array or a span).
template <class Table>
constexpr auto titleEntry(Table&& table, int entry)
{
    return bytesAt<kTitleSize>(table, titleOffset(entry));
}

// Device information: 16 records of 16 bytes, device d at 16d.
constexpr int kInfoSize = 16;
constexpr int kInfoPort = 0;        // port code 0 MIDI OUT, 1 USB
constexpr int kInfoChannel = 1;     // channel code 0..16
constexpr int kInfoOffset = 2;      // PC# offset 0 or 1
constexpr int kInfoMaxScroll = 3;   // Max. Scroll PC# 1..127, popup row = value - 1
constexpr int kInfoReserved = 4;    // 4..15 reserved
constexpr int infoOffset(int device, int field) { return kInfoSize * device + field; }
// "  Dev.01".."  Dev.16".
std::string deviceRowName(int device);
// Max. Scroll PC# as shown: value + offset (any non-zero offset byte counts as 1), three digits.
std::string maxScrollText(int value, int offset);
// Its popup: the values 1..127 shown plus the offset (row = value - 1).
std::vector<std::string> maxScrollRows(int offset);

// SysEx memory: 4 records of 256 bytes, 64 messages of 16 bytes; message m (0..63) is record
// m / 16 at 16 x (m % 16). A byte is data 0x00..0x7F or 0x80, an empty position.
constexpr int kSysExRecords = 4;
constexpr int kSysExPerRecord = 16;
constexpr int kSysExMessages = 64;
constexpr int kSysExSize = 16;
constexpr Byte kSysExEmpty = 0x80;
constexpr int sysExRecord(int m) { return m / kSysExPerRecord; }
constexpr int sysExOffset(int m) { return kSysExSize * (m % kSysExPerRecord); }
// The 16 bytes of message m (0..63) in DataSys.
std::span<Byte, kSysExSize> sysExMessage(int m);
// Grid cell text of a stored byte: "--" for 0x80 and above, else two upper-case hex digits.
std::string sysExCellText(int value);
// Parses a typed cell: "--" gives 0x80, two characters [0-7][0-9A-F] their value; anything
// else nothing.
std::optional<Byte> parseSysExCell(std::string_view text);
// Bytes above 0x80 become 0x80 (a data file being opened).
void cleanSysEx(std::span<Byte> record);
// The same for all four SysEx records of a staged image.
void cleanSysEx(ImageSnapshot& image);

}  // namespace model::tables
