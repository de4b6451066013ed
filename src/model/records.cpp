// Small helpers of the record layouts: copy parts, IA bits, message and type resets,
// list names.
#include <algorithm>

#include "model/codes.h"
#include "model/global_area.h"
#include "model/image_snapshot.h"
#include "model/preset_record.h"
#include "model/song_record.h"
#include "model/switch_record.h"
#include "model/tables.h"

namespace model {

namespace preset {

void copyPart(std::span<const Byte> from, std::span<Byte> to, int part)
{
    const ByteRange r = copyRange(part);
    // An unknown part arrives here as the range 0..-1, whose size is 0. Both records must be full
    // length, otherwise nothing is copied at all.
    if (r.size() <= 0 || from.size() < kSize || to.size() < kSize)
        return;
    // The bytes keep their offset: CopyMidi moves 175 - 104 + 1 = 72 bytes from 104 on in one
    // record to 104 on in the other.
    std::copy_n(from.begin() + r.first, r.size(), to.begin() + r.first);
}

void setIaSwitch(std::span<Byte> rec, int layer, int page, int swIndex, bool on)
{
    // Without this check a page of 8 in the normal layer would give offset 16, which is the first
    // word of the HOLD layer.
    if (page < 0 || page >= kIaPages || swIndex < 0 || swIndex >= kIaSwitches)
        return;
    const int word = iaWord(rec, layer, page);
    const int mask = 1 << swIndex;
    // Reading the word first keeps the other switches and bits 12..15. Setting switch index 9 in
    // word 0x0001 uses mask 0x0200 and gives 0x0201, stored as bytes 01 02.
    setIaWord(rec, layer, page, on ? (word | mask) : (word & ~mask));
}

void setMessageType(std::span<Byte> rec, int k, int type)
{
    if (k < 0 || k >= kMessageCount)
        return;
    auto msg = message(rec, k);
    // The fill covers the type byte too, so the type has to be written after it.
    std::fill(msg.begin(), msg.end(), Byte{0});
    msg[kMsgType] = static_cast<Byte>(type & 0xFF);
}

// The reset runs for every mode, even the one already stored, so earlier pedal settings in bytes
// 105..109 are lost. `rec` must reach at least byte 109.
void setPedalMode(std::span<Byte> rec, int mode)
{
    rec[kPedalMode] = static_cast<Byte>(mode & 0xFF);
    std::copy(std::begin(kPedalReset), std::end(kPedalReset), rec.begin() + kPedalDevice);
}

std::string listName(int index)
{
    if (index == kGlobal)
        return " P.GLB";
    return " P." + digitsText(index + 1, 3);
}

}  // namespace preset

namespace sw {

void setType(std::span<Byte> rec, int h, int type)
{
    auto part = half(rec, h);
    std::fill(part.begin(), part.end(), Byte{0});
    part[kType] = static_cast<Byte>(type & 0xFF);
    // The fill above wiped this byte along with the rest of the half, so the mark is put back each
    // time.
    part[kReserved2] = kHalfMark;
}

std::string pageName(int page) { return "PAGE " + numberText(page + 1); }
std::string switchName(int swIndex) { return "# " + numberText(swIndex + 1); }

}  // namespace sw

namespace {

// " = (P.001)  " + cached title; an index the cache does not hold shows no title.
template <size_t N>
std::string slotTextOf(char letter, int index, const std::array<std::string, N>& cache)
{
    std::string text = " = (";
    text += letter;
    text += '.' + digitsText(index + 1, 3) + ")  ";
    if (index >= 0 && static_cast<size_t>(index) < N)
        text += cache[static_cast<size_t>(index)];
    return text;
}

}  // namespace

namespace song {

std::string slotText(int presetIndex) { return slotTextOf('P', presetIndex, Module1::TtlPst); }

}  // namespace song

namespace setlist {

std::string slotText(int songIndex) { return slotTextOf('S', songIndex, Module1::TtlSng); }

}  // namespace setlist

namespace glb {

void copyGroup(std::span<const Byte> from, std::span<Byte> to, int group)
{
    const GroupRange r = groupRange(group);
    // A range whose last byte lies before its first stands for "nothing to copy".
    if (r.last < r.first || from.size() < kSize || to.size() < kSize)
        return;
    // `last` is inclusive, hence the + 1 for the end iterator.
    std::copy(from.begin() + r.first, from.begin() + r.last + 1, to.begin() + r.first);
}

}  // namespace glb

namespace tables {

std::string deviceRowName(int device) { return "  Dev." + digitsText(device + 1, 2); }

// The PC# offset byte is 0 or 1; any other stored value counts as 1, as in the PC texts.
std::string maxScrollText(int value, int offset) { return digitsText(value + (offset != 0 ? 1 : 0), 3); }

// Row 0 stands for value 1, so a value's row is value - 1. The offset changes only the texts: with
// a non-zero one, the row of value 1 shows 2.
std::vector<std::string> maxScrollRows(int offset)
{
    std::vector<std::string> rows;
    for (int value = 1; value <= 127; ++value)
        rows.push_back(maxScrollText(value, offset));
    return rows;
}

std::span<Byte, kSysExSize> sysExMessage(int m)
{
    // A message number out of range falls to the nearest valid one, so the result is a view into
    // `DataSys` in every case, and writes through it change the image.
    const int msg = std::clamp(m, 0, kSysExMessages - 1);
    return std::span<Byte>(Module1::DataSys[static_cast<size_t>(sysExRecord(msg))])
        .subspan(static_cast<size_t>(sysExOffset(msg)))
        .first<kSysExSize>();
}

std::string sysExCellText(int value)
{
    if (value < 0 || value >= kSysExEmpty)
        return "--";
    static constexpr char kHex[] = "0123456789ABCDEF";
    // High digit first: 74 gives 74 / 16 = 4 and 74 % 16 = 10, so "4A".
    return {kHex[value / 16], kHex[value % 16]};
}

std::optional<Byte> parseSysExCell(std::string_view text)
{
    if (text == "--")
        return kSysExEmpty;
    if (text.size() != 2)
        return std::nullopt;
    const char hi = text[0];
    const char lo = text[1];
    // The first digit stops at 7, which limits a cell to 7F, or 127, the largest 7-bit data value.
    if (hi < '0' || hi > '7')
        return std::nullopt;
    int low = 0;
    if (lo >= '0' && lo <= '9')
        low = lo - '0';
    else if (lo >= 'A' && lo <= 'F')
        low = lo - 'A' + 10;
    else
        return std::nullopt;
    // The reverse of `sysExCellText`: "4A" gives 4 * 16 + 10 = 74.
    return static_cast<Byte>((hi - '0') * 16 + low);
}

// Caps each byte at the empty code in place, so larger values become empty cells and the rest stay
// as they are.
void cleanSysEx(std::span<Byte> record)
{
    for (Byte& b : record) {
        if (b > kSysExEmpty)
            b = kSysExEmpty;
    }
}

void cleanSysEx(ImageSnapshot& image)
{
    for (auto& rec : image.sys)
        cleanSysEx(std::span<Byte>(rec));
}

}  // namespace tables

}  // namespace model
