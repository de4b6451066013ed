// Offsets and small accessors of a 128-byte switch record (DataSw, index = switch address
// 12 x page + switch).
#pragma once

#include <span>
#include <string>

#include "model/module1.h"
#include "model/record_view.h"

namespace model::sw {

using Module1::Byte;

constexpr int kSize = 128;
constexpr int kCount = 96;
constexpr int kPages = 8;
constexpr int kPerPage = 12;

constexpr int address(int page, int sw) { return kPerPage * page + sw; }
constexpr int pageOf(int address) { return address / kPerPage; }
constexpr int switchOf(int address) { return address % kPerPage; }

// Two action halves of 56 bytes, then the title.
constexpr int kNormal = 0;         // half offset of the Normal half (a press)
constexpr int kHold = 56;          // half offset of the Hold half (holding the switch)
constexpr int kHalfSize = 56;
enum Half : int { HalfNormal = 0, HalfHold = 1 };
constexpr int halfOffset(int half) { return half == HalfHold ? kHold : kNormal; }

// Offsets inside a half (add the half offset).
constexpr int kType = 0;           // switch type 0..17
constexpr int kParam = 1;          // Preset: preset# 0..8; Goto Page: page 0..7; IA: flags byte
constexpr int kReserved2 = 2;      // 128 in every half the editor wrote
constexpr int kHalfMark = 128;     // the value of h + 2
constexpr int kLed = 3;            // LED colour code 0..3
constexpr int kReserved4 = 4;      // 4..7 reserved, 0
constexpr int kAudio = 8;          // 8..15 eight assignments: bits 0..6 target, bit 7 polarity
constexpr int kAudioCount = 8;
constexpr int kMessages = 16;      // 16..55 eight MIDI messages of 5 bytes
constexpr int kMessageCount = 8;
constexpr int kMessageSize = 5;
// Bytes of a switch MIDI message: type; device (PC/CC/Note) or port (SysRT); number
// (CC/Note, else 0); On value; Off value (only in halves of type IA or Tap Tempo).
constexpr int kMsgType = 0;
constexpr int kMsgDevice = 1;
constexpr int kMsgNumber = 2;
constexpr int kMsgOn = 3;
constexpr int kMsgOff = 4;

constexpr int kTitle = 112;        // 16 characters, space padded
constexpr int kTitleSize = 16;

// Byte 59: the Hold half's LED, which may carry a colour only while the Normal LED is "None".
constexpr int kHoldLed = kHold + kLed;

constexpr int messageOffset(int half, int j) { return halfOffset(half) + kMessages + kMessageSize * j; }

// Views of a record (an array row or a span): half h (HalfNormal / HalfHold), message j
// (0..7) of half h, the title.
template <class Rec>
constexpr auto half(Rec&& rec, int h)
{
    return bytesAt<kHalfSize>(rec, halfOffset(h));
}
template <class Rec>
constexpr auto message(Rec&& rec, int h, int j)
{
    return bytesAt<kMessageSize>(rec, messageOffset(h, j));
}
template <class Rec>
constexpr auto title(Rec&& rec)
{
    return bytesAt<kTitleSize>(rec, kTitle);
}

// Stores a new switch type in a half: h + 0 = type, h + 1..h + 55 = 0, h + 2 = 128.
// The other half and the title keep their contents.
void setType(std::span<Byte> rec, int h, int type);

// "PAGE 1".."PAGE 8" and "# 1".."# 12".
std::string pageName(int page);
std::string switchName(int sw);

}  // namespace model::sw
