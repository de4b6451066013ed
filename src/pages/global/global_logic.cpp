// The global settings page's rows, texts, popups, limits and group merges.
#include "pages/global/global_logic.h"

#include <algorithm>

#include "model/codes.h"
#include "model/tables.h"

namespace global {

namespace glb = model::glb;

namespace {

// Numbers start at 1, so the row at index i carries the number i + 1.
std::vector<std::string> numbered(const char* prefix, int count)
{
    std::vector<std::string> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back(prefix + model::digitsText(n, 2));
    return rows;
}

std::vector<std::string> named(std::initializer_list<const char*> names)
{
    return std::vector<std::string>(names.begin(), names.end());
}

// An offset outside the record gives -1, which no stored byte can equal. In `fillFor` such a code
// ends up as an extra row instead of selecting a wrong one.
int codeAt(std::span<const Byte> glb, int offset)
{
    return offset >= 0 && static_cast<size_t>(offset) < glb.size() ? glb[static_cast<size_t>(offset)] : -1;
}

PopupFill fillFor(std::string label, std::vector<std::string> rows, int row, int code)
{
    // A code without a row of its own still has to be shown: it is appended as a number and
    // selected. With 3 rows and row 7, `rows` grows to 4, `selected` is 3 and `realRows` stays 3,
    // so `selected >= realRows` marks the extra row. `realRows` must therefore be set before the
    // append.
    PopupFill fill;
    fill.label = std::move(label);
    fill.rows = std::move(rows);
    fill.realRows = static_cast<int>(fill.rows.size());
    if (row >= 0 && row < fill.realRows) {
        fill.selected = row;
    } else {
        fill.rows.push_back(model::numberText(code));
        fill.selected = fill.realRows;
    }
    return fill;
}

}  // namespace

const std::vector<std::string>& midiRowNames()
{
    static const auto rows = named({"  In/OUT/Dup.PC", "  Time Clock", "  XPDL", "  Tempo CC"});
    return rows;
}

const std::vector<std::string>& devRowNames()
{
    static const auto rows = numbered("  Dev.", kDevRows);
    return rows;
}

const std::vector<std::string>& sysRowNames()
{
    static const auto rows = numbered("  SysEx.", kSysRows);
    return rows;
}

const std::vector<std::string>& audioRowNames()
{
    // The order is that of the bytes from `kClickless` on, since `audioByte` adds the row to that
    // offset.
    static const auto rows = named({"  Clickless", "  Loop12 Rtn", "  Func.Switch1", "  Func.Switch2",
                                    "  Func.Switch3", "  Func.Switch4", "  Iso-Out"});
    return rows;
}

const std::vector<std::string>& othersRowNames()
{
    // The position of a name is its index into `kOthersRowByte`, so names and offsets must be
    // reordered together.
    static const auto rows = named({"  Operation Mode", "  2nd Press Preset", "  Preset/BankSong",
                                    "  Max.BankSong", "  Max.Page Scroll", "  Max.Page Execute",
                                    "  Song Title Display", "  Hold Switch Time", "  Hold Switch Scroll",
                                    "  LCD Brightness"});
    return rows;
}

// --- AUDIO ---

int audioByte(int row) { return row >= 0 && row < kAudioRows ? glb::kClickless + row : -1; }

std::string audioCellText(int row, std::span<const Byte> glb)
{
    const int offset = audioByte(row);
    return offset < 0 ? std::string() : model::globalValueText(offset, codeAt(glb, offset));
}

PopupFill audioPopup(int row, std::span<const Byte> glb)
{
    const int offset = audioByte(row);
    if (offset < 0)
        return {};
    const int code = codeAt(glb, offset);
    // For AUDIO the code is itself the popup row, so it is passed as both.
    return fillFor(model::globalSettingName(offset), model::globalSettingRows(offset), code, code);
}

// --- OTHERS ---

int othersByte(int row) { return row >= 0 && row < kOthersRows ? glb::kOthersRowByte[row] : -1; }

// Only the presets per song row has codes that start above its first popup row; this and
// `othersPopupRow` must stay inverses, one for storing and one for showing.
int othersCode(int row, int popupRow) { return row == kPresetsPerSongRow ? popupRow + kPresetsPerSongFirst : popupRow; }

// A code below `kPresetsPerSongFirst` gives a negative row, which `fillFor` shows as an extra row.
int othersPopupRow(int row, int code) { return row == kPresetsPerSongRow ? code - kPresetsPerSongFirst : code; }

std::string othersCellText(int row, std::span<const Byte> glb)
{
    const int offset = othersByte(row);
    if (offset < 0)
        return {};
    const int code = codeAt(glb, offset);
    // Byte 30 reads code + 1 in three digits for every code, 255 included ("256").
    if (row == kMaxBankSongRow)
        return model::digitsText(code + 1, 3);
    return model::globalValueText(offset, code);
}

PopupFill othersPopup(int row, std::span<const Byte> glb)
{
    const int offset = othersByte(row);
    if (offset < 0)
        return {};
    const int code = codeAt(glb, offset);
    std::vector<std::string> rows;
    // The rows on offer depend on the Operation Mode byte, so this popup has to be filled anew
    // after that byte changes.
    if (row == kMaxBankSongRow)
        rows = model::maxBankSongRows(codeAt(glb, glb::kOperationMode) != 0);
    else
        rows = model::globalSettingRows(offset);
    PopupFill fill = fillFor(model::globalSettingName(offset), std::move(rows), othersPopupRow(row, code), code);
    // `fillFor` appended the bare code; an unlisted code 120 has to read 121 here.
    if (row == kMaxBankSongRow && fill.selected >= fill.realRows)
        fill.rows.back() = model::digitsText(code + 1, 3);  // as its cell reads it
    return fill;
}

// Applies the setlist limit only while the Operation Mode byte is nonzero. The result is true only
// if the byte was lowered, so a caller can tell whether there is anything to redraw; a value equal
// to the limit stays.
bool clampMaxBankSong(std::span<Byte> glb)
{
    if (glb.size() < static_cast<size_t>(glb::kSize))
        return false;
    if (glb[glb::kOperationMode] == 0 || glb[glb::kMaxBankSong] <= glb::kMaxBankSongSetlist)
        return false;
    glb[glb::kMaxBankSong] = glb::kMaxBankSongSetlist;
    return true;
}

// --- SysEx ---

std::optional<SysExCell> sysExCell(int row, int column)
{
    if (row < 0 || row >= kSysRows || column < 1 || column >= kSysColumns)
        return std::nullopt;
    // Column 0 is the row's name, so column 1 is the row's first byte and column 16 lies 15 bytes
    // further on.
    return SysExCell{model::tables::sysExRecord(row), model::tables::sysExOffset(row) + column - 1};
}

std::string sysExCellText(int row, int column)
{
    const auto cell = sysExCell(row, column);
    if (!cell)
        return {};
    return model::tables::sysExCellText(
        Module1::DataSys[static_cast<size_t>(cell->record)][static_cast<size_t>(cell->offset)]);
}

std::optional<Byte> parseSysExEntry(std::string_view text) { return model::tables::parseSysExCell(text); }

// A position that `sysExCell` rejects, such as the name column, stores nothing.
void storeSysEx(int row, int column, Byte value)
{
    if (const auto cell = sysExCell(row, column))
        Module1::DataSys[static_cast<size_t>(cell->record)][static_cast<size_t>(cell->offset)] = value;
}

// --- groups ---

bool isGroup(int64_t group) { return group >= glb::GroupMidi && group <= glb::GroupOthers; }

namespace {

// Brings input of any length to the fixed record size: a shorter span leaves zeros at the end, a
// longer one is cut.
GlobalRecord recordOf(std::span<const Byte> bytes)
{
    GlobalRecord r{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), r.size()), r.begin());
    return r;
}

// Both ends of a group's range belong to it.
bool inAnyGroup(int offset)
{
    for (int g = glb::GroupMidi; g <= glb::GroupOthers; ++g) {
        const glb::GroupRange r = glb::groupRange(g);
        if (offset >= r.first && offset <= r.last)
            return true;
    }
    return false;
}

}  // namespace

// Starts from the image and takes over only the group's bytes from the controller, so edits in the
// other groups survive the read. An unknown group returns the image unchanged.
GlobalRecord mergeGroupRead(std::span<const Byte> controller, std::span<const Byte> image, int group)
{
    GlobalRecord merged = recordOf(image);
    if (isGroup(group))
        glb::copyGroup(recordOf(controller), merged, group);
    return merged;
}

// The outgoing record is the controller's own with just this group replaced, so writing one group
// does not send pending edits of another. If a byte of the group is 5 in the image and 3 on the
// controller, 5 goes out; a byte of another group with 7 and 2 goes out as 2, while the image
// keeps 7.
GroupWrite mergeGroupWrite(std::span<const Byte> controller, std::span<const Byte> image, int group)
{
    GroupWrite w;
    w.outgoing = recordOf(controller);
    w.image = recordOf(image);
    if (!isGroup(group))
        return w;
    glb::copyGroup(w.image, w.outgoing, group);
    // Bytes that belong to no group are never copied by a group merge, so the image takes the
    // controller's values for them here and agrees with what is sent.
    for (int i = 0; i < glb::kSize; ++i) {
        if (!inAnyGroup(i))
            w.image[static_cast<size_t>(i)] = w.outgoing[static_cast<size_t>(i)];
    }
    return w;
}

}  // namespace global
