// Texts, popup rows and byte rules of the global page's MIDI box.
#include "pages/global/midi_logic.h"

#include <algorithm>

#include "model/codes.h"
#include "model/global_area.h"
#include "model/titles.h"

namespace glbmidi {

namespace {

// The global byte each popup shows on each grid row (-1: no setting there).
constexpr int kPopupByte[kMidiRows][kMidiPopups] = {
    {0, 1, 2, 3, -1, -1},
    {4, 5, -1, -1, -1, -1},
    {6, 7, 8, 9, 10, 11},
    {12, 13, 14, 15, -1, -1},
};

// Index of the last popup in use, by grid row.
constexpr int kLastInUse[kMidiRows] = {3, 1, 5, 3};

// Laid out like kPopupByte, so one row and popup index finds both the byte and its caption.
// midiPopups copies a caption only for a popup in use, so the "Null" entries here are not reached;
// an unused popup keeps the "Null" that MidiPopup starts with.
constexpr const char* kLabels[kMidiRows][kMidiPopups] = {
    {"In Port", "In Channel", "Out/Thru", "Dup PC", "Null", "Null"},
    {"Send", "Receive", "Null", "Null", "Null", "Null"},
    {"Source", "Device", "CC#", "Max.Value", "Min.Value", "Rate"},
    {"Device", "CC#", "On.Value", "Off.Value", "Null", "Null"},
};

bool isRow(int row) { return row >= 0 && row < kMidiRows; }
bool isPopup(int popup) { return popup >= 0 && popup < kMidiPopups; }
bool isDevice(int device) { return device >= 0 && device < kDevices; }

// A negative offset or one past the end of the span reads as 0. A short or empty global area
// therefore counts as pedal source 0, and the pedal details are treated as shown.
Byte at(std::span<const Byte> bytes, int offset)
{
    return offset >= 0 && static_cast<size_t>(offset) < bytes.size() ? bytes[static_cast<size_t>(offset)] : Byte{0};
}

std::string paren(const std::string& value) { return "(" + value + ")"; }

std::vector<std::string> deviceRows(std::span<const Byte> devTtl)
{
    std::vector<std::string> rows;
    for (int d = 0; d < kDevices; ++d)
        rows.push_back(devTitle(devTtl, d));
    return rows;
}

// The two device bytes list the current device titles, so their rows follow the title table. Other
// bytes take the rows the model keeps for the offset.
std::vector<std::string> popupRows(int offset, std::span<const Byte> devTtl)
{
    if (offset == model::glb::kPedalDevice || offset == model::glb::kTempoDevice)
        return deviceRows(devTtl);
    return model::globalSettingRows(offset);
}

}  // namespace

std::string devTitle(std::span<const Byte> devTtl, int device)
{
    // Device 3 starts at byte 48 and needs a table of at least 64 bytes. A negative index wraps to
    // a huge value here, which does no harm because isDevice is tested before the size and ends
    // the condition.
    const size_t first = static_cast<size_t>(device) * 16;
    if (!isDevice(device) || devTtl.size() < first + 16)
        return model::numberText(device);
    return model::decodeTitle(devTtl.subspan(first, 16));
}

std::string midiCellText(int offset, int code, std::span<const Byte> devTtl)
{
    // An offset outside the MIDI bytes gives an empty text, with neither name nor parentheses.
    if (offset < 0 || offset > model::glb::kTempoOff)
        return {};
    const std::string name = model::globalCellName(offset);
    switch (offset) {
    case model::glb::kPedalDevice:
    case model::glb::kTempoDevice:
        return name + paren(devTitle(devTtl, code));
    case model::glb::kPedalRate:
        // Every code reads as at least two digits and "ms", also beyond the 50 popup rows.
        return name + paren(model::digitsText(code, 2) + "ms");
    default:
        return name + paren(model::globalValueText(offset, code));
    }
}

std::vector<Cell> midiListCells(std::span<const Byte> glb, std::span<const Byte> devTtl)
{
    std::vector<Cell> cells;
    // Pedal source 0 is the one setting for which the other five XPDL cells carry text; the source
    // cell itself (k 0) is written in either case.
    const bool pedalShown = at(glb, model::glb::kPedalSource) == 0;
    for (int row = 0; row < kMidiRows; ++row) {
        for (int k = 0; k < kMidiPopups; ++k) {
            const int offset = kPopupByte[row][k];
            if (offset < 0)
                continue;
            std::string text;
            if (row != kRowXpdl || k == 0 || pedalShown)
                text = midiCellText(offset, at(glb, offset), devTtl);
            // Hidden pedal details are still added, with an empty text, so that a refill
            // overwrites what the cell showed before. The column is k + 1 because column 0 holds
            // the row names.
            cells.push_back({row, k + 1, std::move(text)});
        }
    }
    return cells;
}

std::optional<int> midiEditByte(int row, int popup)
{
    // These two tests come before the row check, so popups 4 and 5 give a byte even on rows where
    // kPopupByte holds -1: row 1 with popup 4 yields the pedal minimum, not nothing.
    if (popup == 4)
        return model::glb::kPedalMin;
    if (popup == 5)
        return model::glb::kPedalRate;
    if (!isRow(row) || !isPopup(popup) || kPopupByte[row][popup] < 0)
        return std::nullopt;
    return kPopupByte[row][popup];
}

bool midiPopupInUse(int row, int popup, std::span<const Byte> glb)
{
    if (!isRow(row) || !isPopup(popup))
        return false;
    // This must precede the table lookup, since kLastInUse gives row 2 all six popups whatever the
    // source is.
    if (row == kRowXpdl && at(glb, model::glb::kPedalSource) != 0)
        return popup == 0;
    return popup <= kLastInUse[row];
}

PopupFill fillFor(std::vector<std::string> rows, int stored)
{
    PopupFill fill;
    // Only the base part is assigned, so the label of the derived fill stays empty.
    static_cast<model::PopupFill&>(fill) = model::fillFor(std::move(rows), stored);
    return fill;
}

std::array<MidiPopup, kMidiPopups> midiPopups(int row, std::span<const Byte> glb, std::span<const Byte> devTtl)
{
    std::array<MidiPopup, kMidiPopups> popups{};
    if (!isRow(row))
        return popups;
    for (int k = 0; k < kMidiPopups; ++k) {
        MidiPopup& p = popups[static_cast<size_t>(k)];
        p.inUse = midiPopupInUse(row, k, glb);
        if (!p.inUse)
            continue;
        p.label = kLabels[row][k];
        // For a popup in use this is not -1: kLastInUse ends each row at its last entry with a
        // byte.
        const int offset = kPopupByte[row][k];
        p.fill = fillFor(popupRows(offset, devTtl), at(glb, offset));
    }
    return popups;
}

std::array<std::string, 5> devListCells(std::span<const Byte> info, int device, const std::string& title)
{
    const int base = device * 16;
    if (!isDevice(device))
        return {title, "", "", "", ""};
    const int port = at(info, base);
    const int channel = at(info, base + 1);
    const int offset = at(info, base + 2);
    const int max = at(info, base + 3);
    // The number shown is the stored maximum plus the offset: 127 stored with offset 1 reads 128,
    // and the stored byte stays 127.
    return {title, model::portName(port), model::channelText(channel), model::numberText(offset),
            model::digitsText(max + offsetOf(offset), 3)};
}

PopupFill maxScrollFill(int offsetCode, int stored)
{
    const int shift = offsetOf(offsetCode);
    std::vector<std::string> rows;
    for (int m = 1; m <= 127; ++m)
        rows.push_back(model::numberText(m + shift));
    // 0 and values above 127 have no row; the extra row shows the value as numbered.
    PopupFill fill;
    // The row is the stored value less one: 64 stored with offset 1 selects row 63, whose text is
    // "65". A stored 0 gives row -1, and its extra row then shows 0 plus the shift.
    static_cast<model::PopupFill&>(fill) = model::fillFor(std::move(rows), int64_t{stored} - 1, int64_t{stored} + shift);
    return fill;
}

DevPopups devPopups(std::span<const Byte> info, std::span<const Byte> devTtl, int device)
{
    DevPopups view;
    if (!isDevice(device))
        return view;
    const int base = device * 16;
    view.title = devTitle(devTtl, device);
    view.fills[0] = fillFor(model::portRows(), at(info, base));
    view.fills[1] = fillFor(model::channelRows(), at(info, base + 1));
    // A stored offset of 2 has no row here and gets the extra one, while maxScrollFill below
    // counts it as a shift of 1.
    view.fills[2] = fillFor({"0", "1"}, at(info, base + 2));
    view.fills[3] = maxScrollFill(at(info, base + 2), at(info, base + 3));
    return view;
}

TitleShownIn titleShownIn(std::span<const Byte> glb, int device)
{
    TitleShownIn shown;
    // The device byte keeps its value while another source is set, so the source has to be tested
    // too.
    shown.pedal = at(glb, model::glb::kPedalSource) == 0 && at(glb, model::glb::kPedalDevice) == device;
    shown.tempo = at(glb, model::glb::kTempoDevice) == device;
    return shown;
}

}  // namespace glbmidi
