// Texts of the one-byte value codes. Each lookup checks its table's bounds first and falls
// back to the decimal number, so any stored byte can be shown.
#include "model/codes.h"

#include "model/global_area.h"

#include <array>
#include <string_view>

namespace model {

namespace {

// N is deduced from the table, so the bound follows the table's own size. The name is copied into
// a new string that the caller owns.
template <size_t N>
std::string named(const std::array<std::string_view, N>& names, int code)
{
    if (code >= 0 && static_cast<size_t>(code) < N)
        return std::string(names[static_cast<size_t>(code)]);
    return numberText(code);
}

// Row i holds the name of code i. A popup row can therefore serve as the code itself, as long as
// the table keeps its order.
template <size_t N>
std::vector<std::string> rowsOf(const std::array<std::string_view, N>& names)
{
    // The iterator-range constructor builds each string from its view; that conversion is
    // explicit, so plain assignment between the element types would not compile.
    return {names.begin(), names.end()};
}

// The prefix brings its own trailing space, since none is added here: "Msg " with "PC" gives "Msg
// (PC)".
std::string paren(std::string_view prefix, const std::string& value)
{
    std::string text(prefix);
    text += '(';
    text += value;
    text += ')';
    return text;
}

// Indexed by MessageType. A name too many fails to compile, but one too few leaves an empty text
// at the end, so the count and the list must change together.
constexpr std::array<std::string_view, kMessageTypeCount> kMessageTypeNames = {
    "None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};
constexpr std::array<std::string_view, 2> kPortNames = {"MIDI OUT", "USB"};
constexpr std::array<std::string_view, 4> kSysRtNames = {"None", "Start", "Continue", "Stop"};
// Starts at code 128, not 0: pcValueText subtracts kPcNone before it indexes, so 129 reads entry
// 1, "Inc+".
constexpr std::array<std::string_view, 4> kPcNames = {"None", "Inc+", "Dec-", "Same"};
constexpr std::array<std::string_view, kSwitchTypeCount> kSwitchTypeNames = {
    "None", "Preset", "IA", "Tap Tempo", "IA Store", "Goto Page", "Page+", "Page-", "Bank+",
    "Bank-", "Inc+", "Inc-", "Volume.A+", "Volume.A-", "Volume.B+", "Volume.B-", "Pst.BPM+",
    "Pst.BPM-"};
// Holds types 0 to 5 only; switchTypeRowCount supplies the value for the types after them.
constexpr std::array<int, 6> kSwitchTypeRowTable = {1, 3, 5, 2, 2, 3};
constexpr std::array<std::string_view, 2> kSwActionNames = {"Latched", "Momentary"};
// Indexed by popup row, not by flag bits. pstChangeRow and withPstChange translate between this
// order and the flags byte, so all three must agree.
constexpr std::array<std::string_view, 3> kPstChangeNames = {"Link/Pst", "Clr/Pst", "NC/Pst"};
// Row 3 stands for both group bits set together, which is why groupRow can use the two bits
// directly as the index.
constexpr std::array<std::string_view, 4> kGroupNames = {"None", "Group.1", "Group.2", "Group.3"};
constexpr std::array<std::string_view, 4> kLedNames = {"None", "Blue", "Red", "Purple"};
constexpr std::array<std::string_view, kAudioTargetCount> kAudioTargetNames = {
    "None", "Loop.1", "Loop.2", "Loop.3", "Loop.4", "Loop.5", "Loop.6", "Loop.7", "Loop.8",
    "Loop.9", "Loop.10", "Loop.11", "Loop.12", "Vol.A", "Vol.B", "Buf.In", "Buf.Out", "Out.L",
    "Out.R", "Func.1", "Func.2", "Func.3", "Func.4", "Mute"};
constexpr std::array<std::string_view, 2> kPolarityNames = {"Normal", "Reverse"};

// Global area value lists, by byte.
constexpr std::array<std::string_view, 2> kInPort = {"MIDI In", "USB"};
constexpr std::array<std::string_view, 2> kOutThru = {"Out", "Thru"};
constexpr std::array<std::string_view, 2> kDupPc = {"Send", "Skip"};
constexpr std::array<std::string_view, 3> kClockSend = {"Disabled", "MIDI Out", "USB"};
// The popup spells the second entry differently from the value text in kClockSend. Both lists are
// indexed by the same byte, so their order must stay equal.
constexpr std::array<std::string_view, 3> kClockSendRows = {"Disabled", "MIDI OUT", "USB"};
constexpr std::array<std::string_view, 2> kClockReceive = {"Disabled", "Enabled"};
constexpr std::array<std::string_view, 4> kPedalSource = {"Expression", "Switches-NO", "Switches-NC",
                                                          "Disabled"};
constexpr std::array<std::string_view, 3> kClickless = {"Disabled", "Buf/L1/L2", "Any Change"};
constexpr std::array<std::string_view, 2> kLoop12Rtn = {"Mono", "Stereo"};
constexpr std::array<std::string_view, 4> kFuncSwitch = {"Latched", "Momentary.A", "Momentary.B",
                                                         "Tempo Sync"};
// The loops start at 3, so loop n sits at code n - 2: code 1 is "Loop3 Snd" and code 10 is "Loop12
// Snd".
constexpr std::array<std::string_view, 13> kIsoOut = {
    "None", "Loop3 Snd", "Loop4 Snd", "Loop5 Snd", "Loop6 Snd", "Loop7 Snd", "Loop8 Snd",
    "Loop9 Snd", "Loop10 Snd", "Loop11 Snd", "Loop12 Snd", "Out.L", "Out.R"};
constexpr std::array<std::string_view, 2> kSecondPress = {"None", "Global Preset"};
constexpr std::array<std::string_view, 2> kEnabledDisabled = {"Disabled", "Enabled"};
// The order is the reverse of kEnabledDisabled: here a stored 0 means "Enabled". The two tables
// cannot be swapped or merged.
constexpr std::array<std::string_view, 2> kHoldScroll = {"Enabled", "Disabled"};

// Indexed by global byte offset 0 to 15. "Device " and "CC# " appear twice because offsets 7 and 8
// belong to the pedal, 12 and 13 to the tempo. The trailing spaces separate each name from the
// bracket that paren adds.
constexpr std::array<std::string_view, 16> kCellNames = {
    "In Port ", "In Channel ", "Out/Thru ", "Dup PC ", "Send ", "Receive ", "Source ", "Device ",
    "CC# ", "Max.Value ", "Min.Value ", "Rate ", "Device ", "CC# ", "On.Value ", "Off.Value "};

// The views point at string literals, so they stay valid after the return. The default gives an
// empty view, which globalSettingName turns into an empty string.
std::string_view settingName(int offset)
{
    switch (offset) {
    case glb::kClickless: return "Clickless";
    case glb::kLoop12Return: return "Loop12 Rtn";
    case glb::kFuncSwitch1: return "Func.Switch1";
    case glb::kFuncSwitch2: return "Func.Switch2";
    case glb::kFuncSwitch3: return "Func.Switch3";
    case glb::kFuncSwitch4: return "Func.Switch4";
    case glb::kIsoOut: return "Iso-Out";
    case glb::kOperationMode: return "Operation Mode";
    case glb::kSecondPress: return "2nd Press Preset";
    case glb::kPresetsPerSong: return "Preset/BankSong";
    case glb::kMaxBankSong: return "Max.BankSong";
    case glb::kMaxPageScroll: return "Max.Page Scroll";
    case glb::kMaxPageExecute: return "Max.Page Execute";
    case glb::kSongTitleDisplay: return "Song Title Display";
    case glb::kLcdBrightness: return "LCD Brightness";
    case glb::kHoldTime: return "Hold Switch Time";
    case glb::kHoldScroll: return "Hold Switch Scroll";
    default: return {};
    }
}

// Builds the milliseconds as text: code + 10 counts hundreds, and "00" is appended. Code 0 gives
// "1000 msec", 5 gives "1500 msec" and 20 gives "3000 msec".
std::string holdTimeText(int code) { return numberText(code + 10) + "00 msec"; }

}  // namespace

std::string numberText(int value) { return std::to_string(value); }

// `digits` is a minimum that does not count the sign: -7 with 3 gives "-007", while 1234 with 3
// stays "1234". It must not be negative, because it is cast to an unsigned size.
std::string digitsText(int value, int digits)
{
    // The value is widened before it is negated, as the smallest int has no positive counterpart
    // in int and negating it there would overflow.
    std::string text = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (text.size() < static_cast<size_t>(digits))
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// ---- BPM ----
std::string bpmText(int code)
{
    if (code == kBpmGlobal)
        return "Global";
    // In this range the code is the tempo itself, so no offset is applied: code 45 reads "045".
    if (code >= kBpmFirst && code <= kBpmLast)
        return digitsText(code, 3);
    if (code == kBpmSame)
        return "Same";
    if (code == kBpmNone)
        return "None";
    return numberText(code);
}

// Walks the codes from 39 to 211 without a gap, giving 173 rows. bpmRow and bpmCode rely on this:
// row 0 is code 39, row 1 is code 40 ("040") and row 172 is code 211.
std::vector<std::string> bpmRows()
{
    std::vector<std::string> rows;
    for (int code = kBpmGlobal; code <= kBpmNone; ++code)
        rows.push_back(bpmText(code));
    return rows;
}

// ---- Message type ----
std::string messageTypeName(int code) { return named(kMessageTypeNames, code); }
std::string messageTypeText(int code) { return paren("Msg ", messageTypeName(code)); }
std::vector<std::string> messageTypeRows() { return rowsOf(kMessageTypeNames); }

// ---- Device ----
std::string deviceTitle(int index)
{
    if (!isDevice(index))
        return numberText(index);
    // TtlDev is read at each call and the title is copied, so a text fetched earlier does not
    // follow a later change of the title.
    return Module1::TtlDev[static_cast<size_t>(index)];
}

std::string deviceText(int index) { return paren("Device ", deviceTitle(index)); }

std::vector<std::string> deviceRows()
{
    return {Module1::TtlDev.begin(), Module1::TtlDev.end()};
}

// Reduces the stored entry to 0 or 1, so a byte such as 5 still shifts the shown PC number by one
// only. An unknown device leaves the numbers unshifted.
int deviceOffset(int index)
{
    if (!isDevice(index))
        return 0;
    return Module1::DevOffSet[static_cast<size_t>(index)] != 0 ? 1 : 0;
}

// ---- Port ----
std::string portName(int code) { return named(kPortNames, code); }
std::string portText(int code) { return paren("Port ", portName(code)); }
std::vector<std::string> portRows() { return rowsOf(kPortNames); }

// ---- Channel ----
std::string channelText(int code)
{
    // Codes count from 0 and channels from 1: code 0 reads "01" and code 15 reads "16". The
    // fallback below shows the raw code without this shift.
    if (code >= 0 && code < kChannelNone)
        return digitsText(code + 1, 2);
    if (code == kChannelNone)
        return "None";
    return numberText(code);
}

std::vector<std::string> channelRows()
{
    std::vector<std::string> rows;
    for (int code = 0; code <= kChannelNone; ++code)
        rows.push_back(channelText(code));
    return rows;
}

// ---- PC value ----
std::string pcValueText(int code, int offset)
{
    // The offset acts as a yes/no flag, so any nonzero value adds exactly 1. Code 127 then reads
    // "128", which is a shown number and not the code kPcNone.
    if (code >= 0 && code < kPcNone)
        return digitsText(code + (offset != 0 ? 1 : 0), 3);
    if (code >= kPcNone && code <= kPcSame)
        return std::string(kPcNames[static_cast<size_t>(code - kPcNone)]);
    return numberText(code);
}

std::string pcValueTextFor(int code, int device) { return pcValueText(code, deviceOffset(device)); }
std::string pcText(int code, int offset) { return paren("PC# ", pcValueText(code, offset)); }

// The offset changes only the text of the first 128 rows; row still equals code. A list built for
// one device has to be rebuilt for a device with another offset.
std::vector<std::string> pcRows(int offset)
{
    std::vector<std::string> rows;
    for (int code = 0; code < kPcRows; ++code)
        rows.push_back(pcValueText(code, offset));
    return rows;
}

// ---- Optional 7-bit value ----
std::string optionalValueText(int code)
{
    if (code >= 0 && code < kValueNone)
        return digitsText(code, 3);
    if (code == kValueNone)
        return "None";
    return numberText(code);
}

// Differs from optionalValueText only above 128: code 200 reads "None" here and "200" there. A
// negative code passes through and shows as its number.
std::string optionalValueTextOrNone(int code)
{
    if (code >= kValueNone)
        return "None";
    return optionalValueText(code);
}

// "None" has to be appended after the 128 numbers, so that it lands on row 128, the same value as
// kValueNone.
std::vector<std::string> optionalValueRows()
{
    std::vector<std::string> rows = valueRows();
    rows.emplace_back("None");
    return rows;
}

std::string valueText(int code)
{
    if (code >= 0 && code < 128)
        return digitsText(code, 3);
    return numberText(code);
}

std::vector<std::string> valueRows()
{
    std::vector<std::string> rows;
    for (int code = 0; code < 128; ++code)
        rows.push_back(digitsText(code, 3));
    return rows;
}

// ---- SysRT ----
std::string sysRtName(int code) { return named(kSysRtNames, code); }
std::vector<std::string> sysRtRows() { return rowsOf(kSysRtNames); }

// ---- SysEx ----
std::string sysExName(int code)
{
    if (code == 0)
        return "None";
    // A number above 64 names no stored message but is shown the same way.
    if (code >= 1)
        return "SysEx." + digitsText(code, 2);
    return numberText(code);
}

std::vector<std::string> sysExRows()
{
    std::vector<std::string> rows;
    for (int code = 0; code <= kSysExMessages; ++code)
        rows.push_back(sysExName(code));
    return rows;
}

// Code 0 means no message, so the place is counted from code - 1, sixteen messages to a record.
// Code 17 gives m = 16, record 1, offset 0; code 64 gives m = 63, record 3, offset 240.
std::optional<SysExPlace> sysExPlace(int code)
{
    if (code < 1 || code > kSysExMessages)
        return std::nullopt;
    const int m = code - 1;
    return SysExPlace{m / 16, kSysExMessageSize * (m % 16)};
}

// ---- Delay ----
std::string delayText(int code)
{
    // Codes above 99 are never written but read as their milliseconds all the same.
    if (code >= 0)
        return digitsText(code, 2) + "ms";
    return numberText(code);
}

std::string delayTimeText(int code) { return paren("Time ", delayText(code)); }

std::vector<std::string> delayRows()
{
    std::vector<std::string> rows;
    for (int code = 0; code < kDelayRows; ++code)
        rows.push_back(delayText(code));
    return rows;
}

// ---- Volume ----
std::string volumeText(int code)
{
    // Unlike the delay texts, a code outside the list loses its unit, because the dB formula is
    // applied only to 0 to 127.
    if (code < 0 || code >= kVolumeRows)
        return numberText(code);
    const int halves = code - kVolumeUnity;  // level in 0.5 dB steps
    // Sign and size are kept apart because integer division drops the sign of a half step: -1 / 2
    // is 0, and code 96 would lose its minus. Code 96 gives halves -1 and "-0.5 dB"; code 127
    // gives 30 and "+15.0 dB".
    const int magnitude = halves < 0 ? -halves : halves;
    // Unity gets a space where the others have a sign, so its text keeps the same shape: " 0.0
    // dB".
    std::string text = halves < 0 ? "-" : (halves > 0 ? "+" : " ");
    text += std::to_string(magnitude / 2);
    text += magnitude % 2 ? ".5" : ".0";
    text += " dB";
    return text;
}

std::vector<std::string> volumeRows()
{
    std::vector<std::string> rows;
    for (int code = 0; code < kVolumeRows; ++code)
        rows.push_back(volumeText(code));
    return rows;
}

// ---- Element code ----
std::string elementName(int code)
{
    // Codes with a fixed name are settled first; the numbered loops follow as ranges. Code 2 must
    // be handled here, since isLoopElement starts at 3 and one element covers loops 1 and 2.
    switch (code) {
    case ElInput: return "Input";
    case ElBuffer: return "Buffer";
    case ElLoop12: return "Loop.1/2";
    case ElVolA: return "Vol.A";
    case ElVolB: return "Vol.B";
    case ElOutL: return "Out.L";
    case ElOutR: return "Out.R";
    case ElConnection: return "Line";
    case ElEmpty: return "Empty";
    default: break;
    }
    if (isLoopElement(code))
        return "Loop." + numberText(code);
    // Subtracting kCarryOffset recovers the loop number: code 18 reads "Loop.3 (carry)" and 27
    // reads "Loop.12 (carry)". Codes such as 17 or 28 match neither range and show as numbers.
    if (isCarryElement(code))
        return "Loop." + numberText(code - kCarryOffset) + " (carry)";
    return numberText(code);
}

// ---- Switch type and flags ----
std::string switchTypeName(int code) { return named(kSwitchTypeNames, code); }
std::vector<std::string> switchTypeRows() { return rowsOf(kSwitchTypeNames); }

int switchTypeRowCount(int type)
{
    if (type >= 0 && type < static_cast<int>(kSwitchTypeRowTable.size()))
        return kSwitchTypeRowTable[static_cast<size_t>(type)];
    // Reached by valid types past the table, 6 to 17. Negative types and those from 18 up fall
    // through to 1.
    if (type < kSwitchTypeCount && type >= 0)
        return 2;
    return 1;
}

std::string swActionName(int row) { return named(kSwActionNames, row); }
std::vector<std::string> swActionRows() { return rowsOf(kSwActionNames); }
std::string pstChangeName(int row) { return named(kPstChangeNames, row); }
std::vector<std::string> pstChangeRows() { return rowsOf(kPstChangeNames); }
std::string groupName(int row) { return named(kGroupNames, row); }
std::vector<std::string> groupRows() { return rowsOf(kGroupNames); }

// Any row other than 1 clears the bit, so an unexpected row means "Latched".
int withSwAction(int flags, int row)
{
    return row == 1 ? (flags | kFlagMomentary) : (flags & ~kFlagMomentary);
}

int withPstChange(int flags, int row)
{
    // Both bits are cleared first, because pstChangeRow lets kFlagNcPst win: a leftover bit would
    // hide a change to "Clr/Pst". Flags 0x24 with row 1 become 0x20, then 0x22.
    flags &= ~(kFlagClrPst | kFlagNcPst);
    if (row == 1)
        flags |= kFlagClrPst;
    else if (row == 2)
        flags |= kFlagNcPst;
    return flags;
}

// The inverse of groupRow: row 3 sets both bits, and any row outside 1 to 3 leaves the group
// empty. Flags 0x41 with row 1 become 0x01 once cleared, then 0x21.
int withGroup(int flags, int row)
{
    flags &= ~(kFlagGroup1 | kFlagGroup2);
    if (row == 1 || row == 3)
        flags |= kFlagGroup1;
    if (row == 2 || row == 3)
        flags |= kFlagGroup2;
    return flags;
}

// ---- LED, audio ----
std::string ledName(int code) { return named(kLedNames, code); }
std::vector<std::string> ledRows() { return rowsOf(kLedNames); }
// Expects the target alone, bits 0 to 6. With the polarity bit still set, "Loop.1" arrives as 0x81
// and is shown as "129".
std::string audioTargetName(int code) { return named(kAudioTargetNames, code); }
std::vector<std::string> audioTargetRows() { return rowsOf(kAudioTargetNames); }
// Takes a row, 0 or 1, not the assignment byte; the caller has to turn bit 7 into that row first.
std::string polarityName(int row) { return named(kPolarityNames, row); }
std::vector<std::string> polarityRows() { return rowsOf(kPolarityNames); }

// ---- Global area ----
std::string globalValueText(int offset, int code)
{
    // The offset picks the rule that reads the code, so the same byte value has a different text
    // in each setting. Offsets that share a rule share a return.
    switch (offset) {
    case glb::kInPort: return named(kInPort, code);
    case glb::kInChannel: return channelText(code);
    case glb::kOutThru: return named(kOutThru, code);
    case glb::kDupPc: return named(kDupPc, code);
    case glb::kClockSend: return named(kClockSend, code);
    case glb::kClockReceive: return named(kClockReceive, code);
    case glb::kPedalSource: return named(kPedalSource, code);
    case glb::kPedalDevice:
    case glb::kTempoDevice: return deviceTitle(code);
    case glb::kPedalCc:
    case glb::kTempoCc:
    case glb::kTempoOn:
    case glb::kTempoOff: return optionalValueTextOrNone(code);
    case glb::kPedalMax:
    case glb::kPedalMin: return valueText(code);
    // Only 0 to 49 carry the unit, matching the fifty popup rows; a larger byte shows as a bare
    // number.
    case glb::kPedalRate: return code >= 0 && code < 50 ? digitsText(code, 2) + "ms" : numberText(code);
    case glb::kClickless: return named(kClickless, code);
    case glb::kLoop12Return: return named(kLoop12Rtn, code);
    case glb::kFuncSwitch1:
    case glb::kFuncSwitch2:
    case glb::kFuncSwitch3:
    case glb::kFuncSwitch4: return named(kFuncSwitch, code);
    case glb::kIsoOut: return named(kIsoOut, code);
    case glb::kOperationMode:
        if (code == 0)
            return "Preset";
        // Code 0 is taken by "Preset", so setlist n is stored as n and its title lies at n - 1 in
        // TtlSet.
        if (code >= 1 && code <= Module1::kSetlistCount)
            return Module1::TtlSet[static_cast<size_t>(code - 1)];
        return numberText(code);
    case glb::kSecondPress: return named(kSecondPress, code);
    case glb::kPresetsPerSong: return numberText(code);
    case glb::kMaxBankSong:
        // The larger preset-mode limit applies here in both modes, since this function does not
        // look at the operation mode. Code 119 reads "120".
        return code >= 0 && code <= glb::kMaxBankSongPreset ? digitsText(code + 1, 3) : numberText(code);
    case glb::kMaxPageScroll:
    case glb::kMaxPageExecute: return code >= 0 && code <= 7 ? numberText(code + 1) : numberText(code);
    case glb::kSongTitleDisplay: return named(kEnabledDisabled, code);
    case glb::kLcdBrightness: return numberText(code);
    case glb::kHoldTime: return code >= 0 && code <= 20 ? holdTimeText(code) : numberText(code);
    case glb::kHoldScroll: return named(kHoldScroll, code);
    default: return numberText(code);
    }
}

std::string globalCellName(int offset)
{
    if (offset < 0 || offset >= static_cast<int>(kCellNames.size()))
        return {};
    return std::string(kCellNames[static_cast<size_t>(offset)]);
}

std::string globalCellText(int offset, int code)
{
    // Checked here as well as in globalCellName, so that an offset without a cell gives an empty
    // text instead of a bare value in brackets.
    if (offset < 0 || offset >= static_cast<int>(kCellNames.size()))
        return {};
    return paren(kCellNames[static_cast<size_t>(offset)], globalValueText(offset, code));
}

std::string globalSettingName(int offset) { return std::string(settingName(offset)); }

std::vector<std::string> globalSettingRows(int offset)
{
    std::vector<std::string> rows;
    // Appends one row for each code, with both ends included. `rows` is captured by reference, so
    // the cases that call it must leave the switch with break to reach the common return.
    auto range = [&rows](int first, int last, auto text) {
        for (int code = first; code <= last; ++code)
            rows.push_back(text(code));
    };
    switch (offset) {
    case glb::kInPort: return rowsOf(kInPort);
    case glb::kInChannel: return channelRows();
    case glb::kOutThru: return rowsOf(kOutThru);
    case glb::kDupPc: return rowsOf(kDupPc);
    case glb::kClockSend: return rowsOf(kClockSendRows);
    case glb::kClockReceive: return rowsOf(kClockReceive);
    case glb::kPedalSource: return rowsOf(kPedalSource);
    case glb::kPedalDevice:
    case glb::kTempoDevice: return deviceRows();
    case glb::kPedalCc:
    case glb::kTempoCc:
    case glb::kTempoOn:
    case glb::kTempoOff: return optionalValueRows();
    case glb::kPedalMax:
    case glb::kPedalMin: return valueRows();
    case glb::kPedalRate: range(0, 49, [](int c) { return digitsText(c, 2) + "ms"; }); break;
    case glb::kClickless: return rowsOf(kClickless);
    case glb::kLoop12Return: return rowsOf(kLoop12Rtn);
    case glb::kFuncSwitch1:
    case glb::kFuncSwitch2:
    case glb::kFuncSwitch3:
    case glb::kFuncSwitch4: return rowsOf(kFuncSwitch);
    case glb::kIsoOut: return rowsOf(kIsoOut);
    case glb::kOperationMode:
        // "Preset" has to come first: it puts setlist n on row n, the code that globalValueText
        // expects.
        rows.emplace_back("Preset");
        rows.insert(rows.end(), Module1::TtlSet.begin(), Module1::TtlSet.end());
        break;
    case glb::kSecondPress: return rowsOf(kSecondPress);
    // The mode is read from DataGlb at this moment, so a list fetched before the operation mode
    // changes may have the wrong length afterwards.
    case glb::kMaxBankSong: return maxBankSongRows(Module1::DataGlb[glb::kOperationMode] != 0);
    // The one list here whose rows do not start at code 0: row 0 stands for code 3 and row 6 for
    // code 9. Row and stored byte must be converted by 3.
    case glb::kPresetsPerSong: range(3, 9, [](int c) { return numberText(c); }); break;
    // Stored codes 0 to 7 are shown as 1 to 8; the row still equals the code.
    case glb::kMaxPageScroll:
    case glb::kMaxPageExecute: range(0, 7, [](int c) { return numberText(c + 1); }); break;
    case glb::kSongTitleDisplay: return rowsOf(kEnabledDisabled);
    case glb::kLcdBrightness: range(0, 9, [](int c) { return numberText(c); }); break;
    case glb::kHoldTime: range(0, 20, holdTimeText); break;
    case glb::kHoldScroll: return rowsOf(kHoldScroll);
    default: break;
    }
    return rows;
}

// Both modes start at code 0, shown as "001", so the setlist rows are the leading part of the
// preset rows and a row means the same code in either mode.
std::vector<std::string> maxBankSongRows(bool setlistMode)
{
    std::vector<std::string> rows;
    const int last = setlistMode ? glb::kMaxBankSongSetlist : glb::kMaxBankSongPreset;
    for (int code = 0; code <= last; ++code)
        rows.push_back(digitsText(code + 1, 3));
    return rows;
}

// ---- Security ----
std::string serialNumberText(std::span<const Byte> security)
{
    // All four bytes are read below, so a shorter span gives an empty text rather than part of a
    // number. Bytes after the fourth are ignored.
    if (security.size() < 4)
        return {};
    const int letter = security[0];
    std::string text;
    // These bounds are the printable ASCII characters, space included, so no control character
    // reaches the display.
    if (letter >= 32 && letter <= 126) {
        text.push_back(static_cast<char>(letter));
    } else {
        text = "[";
        text += numberText(letter);
        text += ']';
    }
    // Bytes 80, 0, 9, 0 give "P", "00", "09", "00", joined as "P000900". Two digits are a minimum,
    // so a byte of 100 or more makes the text longer.
    for (int i = 1; i <= 3; ++i)
        text += digitsText(security[static_cast<size_t>(i)], 2);
    return text;
}

}  // namespace model
