// One-byte value codes of the device image and the texts the editor shows for them.
// Every lookup accepts any int (so any stored byte 0..255); a code without a name
// comes back as its decimal number, and numbered texts (delays, SysEx names) keep their
// format for numbers beyond their list.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/module1.h"

namespace model {

using Module1::Byte;

// Decimal text of any number, the fallback of every lookup.
std::string numberText(int value);
// The value with at least `digits` digits, zero padded ("007"); negatives keep their sign.
std::string digitsText(int value, int digits);

// ---- BPM code: preset tempo and the tempo of a song's preset slot ----
constexpr int kBpmGlobal = 39;
constexpr int kBpmFirst = 40;   // 40..209 beats per minute, equal to the code
constexpr int kBpmLast = 209;
constexpr int kBpmSame = 210;
constexpr int kBpmNone = 211;
constexpr int kBpmRows = 173;   // "Global", 040..209, "Same", "None"
// "Global", "040".."209", "Same", "None"; any other code its number.
std::string bpmText(int code);
// Tempo popups: row = code - 39. A code outside 39..211 has no row (-1).
constexpr int bpmRow(int code) { return code >= kBpmGlobal && code <= kBpmNone ? code - kBpmGlobal : -1; }
constexpr int bpmCode(int row) { return row + kBpmGlobal; }
std::vector<std::string> bpmRows();

// ---- Message type: byte 0 of a preset or switch MIDI message ----
enum MessageType : int {
    MsgNone = 0,
    MsgPc = 1,
    MsgCc = 2,
    MsgNoteOn = 3,
    MsgNoteOff = 4,
    MsgSysRt = 5,
    MsgSysEx = 6,
    MsgDelay = 7,
};
constexpr int kMessageTypeCount = 8;
// "None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay".
std::string messageTypeName(int code);
// "Msg (" + name + ")".
std::string messageTypeText(int code);
std::vector<std::string> messageTypeRows();

// ---- Device index 0..15 ----
constexpr int kDeviceCount = 16;
constexpr bool isDevice(int index) { return index >= 0 && index < kDeviceCount; }
// The cached, trimmed title of device `index` (TtlDev); an index outside 0..15 its number.
std::string deviceTitle(int index);
// "Device (" + deviceTitle(index) + ")".
std::string deviceText(int index);
// The sixteen cached device titles in device order (row = device index).
std::vector<std::string> deviceRows();
// The PC# offset of a device: 1 when its DevOffSet entry is not 0, else 0; 0 for an index
// outside 0..15.
int deviceOffset(int index);

// ---- Port code: device info byte 0, byte 1 of a SysRT message ----
constexpr int kPortMidiOut = 0;
constexpr int kPortUsb = 1;
// "MIDI OUT", "USB".
std::string portName(int code);
// "Port (" + name + ")".
std::string portText(int code);
std::vector<std::string> portRows();

// ---- Channel code: 0..15 = channels 1..16, 16 = none ----
constexpr int kChannelNone = 16;
// "01".."16", "None".
std::string channelText(int code);
std::vector<std::string> channelRows();  // 17 rows, row = code

// ---- PC value code ----
constexpr int kPcNone = 128;
constexpr int kPcInc = 129;
constexpr int kPcDec = 130;
constexpr int kPcSame = 131;
constexpr int kPcRows = 132;
// 0..127: three digits of the code, plus 1 when offset is not 0; 128..131 their names.
std::string pcValueText(int code, int offset);
// pcValueText with the offset of `device` (DevOffSet).
std::string pcValueTextFor(int code, int device);
// "PC# (" + value + ")".
std::string pcText(int code, int offset);
std::vector<std::string> pcRows(int offset);  // 128 numbers, "None", "Inc+", "Dec-", "Same"

// ---- Optional 7-bit value: 0..127, 128 = none ----
constexpr int kValueNone = 128;
// "000".."127", "None"; 129..255 their number.
std::string optionalValueText(int code);
// The global area's rule: 128 and above all read "None".
std::string optionalValueTextOrNone(int code);
std::vector<std::string> optionalValueRows();  // 129 rows
// Plain 0..127 values (preset message numbers, pedal max/min): three digits.
std::string valueText(int code);
std::vector<std::string> valueRows();  // 128 rows "000".."127"

// ---- SysRT code ----
// "None", "Start", "Continue", "Stop".
std::string sysRtName(int code);
std::vector<std::string> sysRtRows();

// ---- SysEx code: 0 none, n = 1..64 message n of the SysEx memory ----
constexpr int kSysExMessages = 64;
constexpr int kSysExMessageSize = 16;
// "None", "SysEx.01".."SysEx.64" (a code above 64 reads the same way, "SysEx.65").
std::string sysExName(int code);
std::vector<std::string> sysExRows();  // 65 rows
struct SysExPlace {
    int record;  // 0..3 of DataSys
    int offset;  // first byte inside that record
};
// Where message `code` lies; nothing for 0 and codes above 64.
std::optional<SysExPlace> sysExPlace(int code);

// ---- Delay code: 0..99 milliseconds ----
constexpr int kDelayRows = 100;
// "NNms" (at least two digits: 100 reads "100ms").
std::string delayText(int code);
// "Time (NNms)".
std::string delayTimeText(int code);
std::vector<std::string> delayRows();

// ---- Record index in two bytes, high byte first ----
constexpr int indexAt(std::span<const Byte> bytes, int offset)
{
    return bytes[static_cast<size_t>(offset)] * 256 + bytes[static_cast<size_t>(offset) + 1];
}
constexpr void putIndex(std::span<Byte> bytes, int offset, int index)
{
    bytes[static_cast<size_t>(offset)] = static_cast<Byte>((index / 256) & 0xFF);
    bytes[static_cast<size_t>(offset) + 1] = static_cast<Byte>(index % 256);
}

// ---- Volume code (preset bytes 32, 33): level (code - 97) / 2 dB ----
constexpr int kVolumeUnity = 97;
constexpr int kVolumeRows = 128;
// "-48.5 dB" .. "-0.5 dB", " 0.0 dB", "+0.5 dB" .. "+15.0 dB"; above 127 the number.
std::string volumeText(int code);
std::vector<std::string> volumeRows();

// ---- Element code of a routing grid cell ----
enum ElementCode : int {
    ElInput = 0,
    ElBuffer = 1,
    ElLoop12 = 2,          // loops 1 and 2, one element
    ElLoop3 = 3,           // 3..12: loop n
    ElLoop12Last = 12,
    ElVolA = 13,
    ElVolB = 14,
    ElOutL = 15,
    ElOutR = 16,
    ElCarryLoop3 = 18,     // 18..27: loop n with carry-over, code = n + 15
    ElCarryLoop12 = 27,
    ElConnection = 30,     // a plain line
    ElEmpty = 31,
};
constexpr int kCarryOffset = 15;
constexpr bool isLoopElement(int code) { return code >= ElLoop3 && code <= ElLoop12Last; }
constexpr bool isCarryElement(int code) { return code >= ElCarryLoop3 && code <= ElCarryLoop12; }
// "Input", "Buffer", "Loop.1/2", "Loop.3".., "Vol.A", "Vol.B", "Out.L", "Out.R", "Loop.3 (carry)"..,
// "Line", "Empty"; other codes their number. For logs and the byte viewer only.
std::string elementName(int code);

// ---- Switch type (h + 0 of a switch action half) ----
enum SwitchType : int {
    SwNone = 0,
    SwPreset = 1,
    SwIa = 2,
    SwTapTempo = 3,
    SwIaStore = 4,
    SwGotoPage = 5,
    SwPageUp = 6,
    SwPageDown = 7,
    SwBankUp = 8,
    SwBankDown = 9,
    SwIncUp = 10,
    SwIncDown = 11,
    SwVolAUp = 12,
    SwVolADown = 13,
    SwVolBUp = 14,
    SwVolBDown = 15,
    SwBpmUp = 16,
    SwBpmDown = 17,
};
constexpr int kSwitchTypeCount = 18;
// "None", "Preset", "IA", "Tap Tempo", ... "Pst.BPM-".
std::string switchTypeName(int code);
std::vector<std::string> switchTypeRows();
// Index of the last enabled property row below "Press" for a type: 1, 3, 5, 2, 2, 3, then 2.
// A type above 17 enables only "Type" (1).
int switchTypeRowCount(int type);
// Whether a half of this type uses the LED colour, and whether its messages use their Off values.
constexpr bool switchTypeHasLed(int type) { return type >= SwPreset && type <= SwBpmDown; }
constexpr bool switchTypeHasOff(int type) { return type == SwIa || type == SwTapTempo; }

// ---- Switch flags byte (h + 1 of a half of type IA) ----
constexpr int kFlagMomentary = 0x01;   // bit 0 "SW Action"
constexpr int kFlagClrPst = 0x02;      // bit 1 "Pst Change"
constexpr int kFlagNcPst = 0x04;       // bit 2
constexpr int kFlagGroup1 = 0x20;      // bit 5 "Group"
constexpr int kFlagGroup2 = 0x40;      // bit 6
// "Latched", "Momentary".
std::string swActionName(int row);
std::vector<std::string> swActionRows();
// "Link/Pst", "Clr/Pst", "NC/Pst".
std::string pstChangeName(int row);
std::vector<std::string> pstChangeRows();
// "None", "Group.1", "Group.2", "Group.3".
std::string groupName(int row);
std::vector<std::string> groupRows();
// Popup rows shown for a flags byte: bit 0; bits 1/2 (both set reads "NC/Pst"); bits 5/6.
constexpr int swActionRow(int flags) { return flags & kFlagMomentary ? 1 : 0; }
constexpr int pstChangeRow(int flags) { return flags & kFlagNcPst ? 2 : (flags & kFlagClrPst ? 1 : 0); }
constexpr int groupRow(int flags) { return (flags >> 5) & 0x03; }
// The flags byte with one setting replaced by a popup row; the other bits unchanged.
int withSwAction(int flags, int row);
int withPstChange(int flags, int row);
int withGroup(int flags, int row);
// A switch whose action is IA, latched and "Link/Pst" can be set by a preset's IA combination.
constexpr bool isPresetSwitchable(int type, int flags) { return type == SwIa && (flags & 0x0F) == 0; }

// ---- LED colour code (h + 3) ----
constexpr int kLedNone = 0;
constexpr int kLedBlue = 1;
constexpr int kLedRed = 2;
constexpr int kLedPurple = 3;
// "None", "Blue", "Red", "Purple".
std::string ledName(int code);
std::vector<std::string> ledRows();

// ---- Audio assignment (h + 8 + j): bits 0..6 target, bit 7 polarity ----
constexpr int kAudioTargetCount = 24;
constexpr int kPolarityReverse = 0x80;
// "None", "Loop.1".."Loop.12", "Vol.A", "Vol.B", "Buf.In", "Buf.Out", "Out.L", "Out.R",
// "Func.1".."Func.4", "Mute".
std::string audioTargetName(int code);
std::vector<std::string> audioTargetRows();
// "Normal", "Reverse".
std::string polarityName(int row);
std::vector<std::string> polarityRows();

// ---- Global area settings ----
// The value text of global byte `offset` holding `code`, without parentheses: "MIDI In",
// "01", "Disabled", ...; device settings (7, 12) give the device title, 23 the Iso-Out
// target, 27 "Preset" or the setlist title (TtlSet), 30 three digits of code + 1.
// A byte that is no setting, or a code outside the setting's range, gives the number.
std::string globalValueText(int offset, int code);
// The grid cell of the MIDI group: cell name + "(" + value + ")", e.g. "In Channel (None)".
// Bytes 0..15 only; any other offset gives an empty text.
std::string globalCellText(int offset, int code);
// The cell names of bytes 0..15 ("In Port ", ..., "Off.Value "); empty for other offsets.
std::string globalCellName(int offset);
// The list name of an AUDIO or OTHERS setting ("Clickless", "Operation Mode"); empty otherwise.
std::string globalSettingName(int offset);
// The popup rows of a setting in row order; empty for a byte that is no setting. Byte 4
// lists "Disabled", "MIDI OUT", "USB"; 7 and 12 the device titles; 27 "Preset" and the 64
// setlist titles (TtlSet); 30 the rows of the operation mode now stored in byte 27.
std::vector<std::string> globalSettingRows(int offset);
// "Max.BankSong" rows: "001".."255" in preset mode, "001".."120" in setlist mode.
std::vector<std::string> maxBankSongRows(bool setlistMode);

// ---- Security area ----
// The serial number "P000900": letter (byte 0) and three numbers with two digits each.
// A letter byte outside 32..126 shows as its number in brackets ("[7]").
std::string serialNumberText(std::span<const Byte> security);

}  // namespace model
