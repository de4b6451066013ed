// Byte offsets of the global area (DataGlb, 64 bytes) and the security area (DataSec,
// 64 bytes), and the three groups the global page reads and writes separately.
#pragma once

#include <span>

#include "model/module1.h"

namespace model::glb {

using Module1::Byte;

constexpr int kSize = 64;

// MIDI group, bytes 0..15 ("General Setting" grid).
constexpr int kInPort = 0;          // 0 MIDI In, 1 USB
constexpr int kInChannel = 1;       // channel code 0..16 (16 none)
constexpr int kOutThru = 2;         // 0 Out, 1 Thru
constexpr int kDupPc = 3;           // 0 Send, 1 Skip
constexpr int kClockSend = 4;       // 0 disabled, 1 MIDI OUT, 2 USB
constexpr int kClockReceive = 5;    // 0 disabled, 1 enabled
constexpr int kPedalSource = 6;     // 0 expression, 1 switches NO, 2 switches NC, 3 disabled
constexpr int kPedalDevice = 7;     // device index
constexpr int kPedalCc = 8;         // optional 7-bit value, 128 and above none
constexpr int kPedalMax = 9;        // 0..127
constexpr int kPedalMin = 10;       // 0..127
constexpr int kPedalRate = 11;      // 0..49 ms
constexpr int kTempoDevice = 12;    // device index
constexpr int kTempoCc = 13;        // optional 7-bit value
constexpr int kTempoOn = 14;        // optional 7-bit value
constexpr int kTempoOff = 15;       // optional 7-bit value
constexpr int kReserved16 = 16;

// AUDIO group, bytes 17..24 (byte 24 reserved but moves with the group).
constexpr int kClickless = 17;      // 0 Disabled, 1 Buf/L1/L2, 2 Any Change
constexpr int kLoop12Return = 18;   // 0 Mono, 1 Stereo; the routing grid reads it
constexpr int kFuncSwitch1 = 19;    // 19..22: 0 Latched, 1 Momentary.A, 2 Momentary.B, 3 Tempo Sync
constexpr int kFuncSwitch2 = 20;
constexpr int kFuncSwitch3 = 21;
constexpr int kFuncSwitch4 = 22;
constexpr int kIsoOut = 23;         // 0 None, 1..10 send of loop n + 2, 11 Out.L, 12 Out.R
constexpr int kReserved24 = 24;
constexpr int kReserved25 = 25;     // 25, 26 reserved

// OTHERS group, bytes 27..36.
constexpr int kOperationMode = 27;  // 0 preset mode, n = 1..64 setlist n - 1
constexpr int kSecondPress = 28;    // 0 None, 1 Global Preset
constexpr int kPresetsPerSong = 29; // 3..9, popup row = code - 3
constexpr int kMaxBankSong = 30;    // shown code + 1; preset mode 0..254, setlist mode 0..119
constexpr int kMaxPageScroll = 31;  // 0..7 shown 1..8
constexpr int kMaxPageExecute = 32; // 0..7 shown 1..8
constexpr int kSongTitleDisplay = 33; // 0 Disabled, 1 Enabled
constexpr int kLcdBrightness = 34;  // 0..9
constexpr int kHoldTime = 35;       // 0..20: (code + 10) x 100 ms
constexpr int kHoldScroll = 36;     // 0 Enabled, 1 Disabled
constexpr int kReserved37 = 37;     // 37..63 reserved

constexpr int kMaxBankSongPreset = 254;
constexpr int kMaxBankSongSetlist = 119;

// The groups of the global page's device menus.
enum Group : int { GroupMidi = 0, GroupAudio = 1, GroupOthers = 2 };
struct GroupRange {
    int first;
    int last;  // inclusive
};
constexpr GroupRange kGroups[3] = {{0, 15}, {17, 24}, {27, 36}};
// The bytes of a group; an unknown group is an empty range.
constexpr GroupRange groupRange(int group) { return group >= 0 && group < 3 ? kGroups[group] : GroupRange{0, -1}; }
// Copies the bytes of one group from `from` to `to` (both 64-byte global records).
void copyGroup(std::span<const Byte> from, std::span<Byte> to, int group);

// OTHERS list row r shows byte kOthersRowByte[r] (bytes 35 and 36 come before 34).
constexpr int kOthersRowByte[10] = {27, 28, 29, 30, 31, 32, 33, 35, 36, 34};
constexpr int kAudioRows = 7;       // row r shows byte 17 + r

}  // namespace model::glb

namespace model::sec {

using Module1::Byte;

constexpr int kSize = 64;
constexpr int kSerialLetter = 0;    // 'L'..'P' (76..80), popup row + 76
constexpr int kSerialFirst = 1;     // 0..99
constexpr int kSerialSecond = 2;    // factory 9; not changed by the editor
constexpr int kSerialThird = 3;     // 0..99
constexpr int kDataVersion = 4;     // 0..9
constexpr int kPowerRef1 = 5;       // 0..255
constexpr int kPowerRef2 = 6;       // 0..255
constexpr int kPowerCheck = 7;      // 0 Manual, 1 Skip
constexpr int kReserved8 = 8;       // 8..15 reserved
constexpr int kVersionMajor = 16;   // editor version stamp, Version[0]
constexpr int kVersionMinor = 17;   // Version[1]
constexpr int kReserved18 = 18;     // 18..63 reserved
constexpr int kFirstLetter = 76;    // 'L'
constexpr int kLastLetter = 80;     // 'P'

// Writes the running editor's version (the low eight bits of Module1::Version[0] and [1])
// into the stamp bytes of the security record `record` (kSize bytes).
inline void stampVersion(std::span<Byte> record)
{
    record[kVersionMajor] = static_cast<Byte>(Module1::Version[0] & 0xFF);
    record[kVersionMinor] = static_cast<Byte>(Module1::Version[1] & 0xFF);
}

}  // namespace model::sec
