// Offsets and small accessors of a 192-byte preset record (DataPst; record 900 is the
// global preset and has the same layout).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/module1.h"
#include "model/record_view.h"

namespace model::preset {

using Module1::Byte;

constexpr int kSize = 192;
constexpr int kCount = 901;        // 0..899 presets, 900 the global preset
constexpr int kGlobal = 900;
constexpr int kUserCount = 900;    // presets a song may name

// Eight IA combination words per layer, page p at offset + 2p, 16 bits little-endian.
// Bit i (0..11) is switch i + 1 of page p (switch address 12p + i); bits 12..15 unused.
constexpr int kIaNormal = 0;       // 0..15 normal layer (the switches' Normal actions)
constexpr int kIaHold = 16;        // 16..31 HOLD layer (the switches' Hold actions)
constexpr int kIaPages = 8;
constexpr int kIaSwitches = 12;
enum Layer : int { LayerNormal = 0, LayerHold = 1 };

constexpr int kVolumeA = 32;       // volume code, (code - 97) / 2 dB
constexpr int kVolumeB = 33;
constexpr int kReserved1 = 34;     // 34..55 reserved (factory: 34..39 = 0, 40..55 = 31)
constexpr int kReserved1End = 55;

// Routing grid: two rows of 16 element codes, cell (r, c) at 56 + 16r + c.
constexpr int kRouting = 56;       // row 0, the main chain ending at Output L
constexpr int kRoutingRow1 = 72;   // row 1, the second chain
constexpr int kRoutingEnd = 87;
constexpr int kRoutingRows = 2;
constexpr int kRoutingColumns = 16;
constexpr int kReserved2 = 88;     // 88..103 reserved (factory 31)
constexpr int kReserved2End = 103;

// Expression pedal.
constexpr int kPedalMode = 104;    // 0 "Global", 1 "Preset"
constexpr int kPedalDevice = 105;  // device index
constexpr int kPedalCc = 106;      // optional 7-bit value, 128 "None"
constexpr int kPedalMax = 107;     // 0..127
constexpr int kPedalMin = 108;     // 0..127
constexpr int kPedalBegin = 109;   // optional 7-bit value, 128 "None"
constexpr int kReserved3 = 110;    // reserved
constexpr int kTempo = 111;        // BPM code
// Picking a pedal mode resets bytes 105..109 to these values.
constexpr Byte kPedalReset[5] = {0, 128, 127, 0, 128};

// Sixteen MIDI messages of 4 bytes: type, device or port, value, value.
constexpr int kMessages = 112;
constexpr int kMessagesEnd = 175;
constexpr int kMessageCount = 16;
constexpr int kMessageSize = 4;
// Byte roles inside a message by type: PC [1]=device [2]=PC value; CC/Note [1]=device
// [2]=number [3]=value; SysRT [1]=port [2]=SysRT code; SysEx [2]=SysEx code; Delay [2]=delay.
constexpr int kMsgType = 0;
constexpr int kMsgDevice = 1;      // device index, or the port code of a SysRT message
constexpr int kMsgValue1 = 2;
constexpr int kMsgValue2 = 3;

constexpr int kTitle = 176;        // 16 characters, space padded
constexpr int kTitleSize = 16;

// Byte ranges of a copy, by the copy handshake's area value (0 All, 1 Audio, 2 MIDI, 3 Title).
struct ByteRange {
    int first;
    int last;  // inclusive
    constexpr int size() const { return last - first + 1; }
};
enum CopyPart : int { CopyAll = 0, CopyAudio = 1, CopyMidi = 2, CopyTitle = 3 };
constexpr ByteRange kCopyRanges[4] = {{0, 191}, {0, 103}, {104, 175}, {176, 191}};
// The range of a copy part; an unknown value copies nothing (an empty range).
constexpr ByteRange copyRange(int part)
{
    return part >= 0 && part < 4 ? kCopyRanges[part] : ByteRange{0, -1};
}
// Copies one part from `from` into `to` (both full preset records).
void copyPart(std::span<const Byte> from, std::span<Byte> to, int part);

constexpr int iaOffset(int layer, int page) { return (layer == LayerHold ? kIaHold : kIaNormal) + 2 * page; }
constexpr int cellOffset(int row, int column) { return kRouting + kRoutingColumns * row + column; }
constexpr int messageOffset(int k) { return kMessages + kMessageSize * k; }

// The IA combination word of a page (0..7) in a layer. Precondition: page 0..7.
inline int iaWord(std::span<const Byte> rec, int layer, int page)
{
    const auto at = static_cast<size_t>(iaOffset(layer, page));
    return rec[at] | (rec[at + 1] << 8);
}
inline void setIaWord(std::span<Byte> rec, int layer, int page, int word)
{
    const auto at = static_cast<size_t>(iaOffset(layer, page));
    rec[at] = static_cast<Byte>(word & 0xFF);
    rec[at + 1] = static_cast<Byte>((word >> 8) & 0xFF);
}
void setIaSwitch(std::span<Byte> rec, int layer, int page, int sw, bool on);

// The 4 bytes of message k (0..15) of a record (an array row or a span).
template <class Rec>
constexpr auto message(Rec&& rec, int k)
{
    return bytesAt<kMessageSize>(rec, messageOffset(k));
}
// Sets the type of message k and clears its other three bytes.
void setMessageType(std::span<Byte> rec, int k, int type);
template <class Rec>
constexpr auto title(Rec&& rec)
{
    return bytesAt<kTitleSize>(rec, kTitle);
}
// Resets bytes 105..109 after a pedal mode is picked, and stores the mode.
void setPedalMode(std::span<Byte> rec, int mode);

// Text of a preset in lists: " P.001".." P.900", " P.GLB" for the global preset.
std::string listName(int index);

}  // namespace model::preset
