// Popup rows for stored values and the device list of the MIDI texts.
#include "model/popup_fill.h"

#include <utility>

#include "model/module1.h"

namespace model {

// Serves popups whose row index is the stored value itself, so an unmatched value shows as that
// same number.
PopupFill fillFor(std::vector<std::string> rows, int64_t stored) { return fillFor(std::move(rows), stored, stored); }

PopupFill fillFor(std::vector<std::string> rows, int64_t stored, int64_t shown)
{
    PopupFill fill;
    // Counted before the move, since `rows` can't be relied on afterwards, and left unchanged when
    // the extra row is appended.
    fill.realRows = static_cast<int>(rows.size());
    fill.rows = std::move(rows);
    // With 3 rows, a stored 2 selects row 2; a stored 7 appends one row at index 3 and selects it,
    // while `realRows` stays 3.
    if (stored >= 0 && stored < fill.realRows) {
        fill.selected = static_cast<int>(stored);
    } else {
        fill.rows.push_back(std::to_string(shown));
        fill.selected = fill.realRows;
    }
    return fill;
}

FieldView activeField(std::string label, std::vector<std::string> rows, int64_t stored)
{
    FieldView view;
    view.active = true;
    view.label = std::move(label);
    view.fill = fillFor(std::move(rows), stored);
    return view;
}

std::string Devices::title(int64_t device) const
{
    if (device >= 0 && device < 16)
        return titles[static_cast<size_t>(device)];
    return std::to_string(device);
}

bool Devices::offset(int64_t device) const
{
    return device >= 0 && device < 16 && offsets[static_cast<size_t>(device)] != 0;
}

Devices currentDevices()
{
    // Titles and offsets are copied out, so a `Devices` value doesn't follow later changes to the
    // image; call again to see them.
    Devices d;
    for (size_t n = 0; n < 16; ++n) {
        d.titles[n] = Module1::DevTtlRtn(static_cast<int64_t>(n));
        d.offsets[n] = Module1::DevOffSet[n];
    }
    return d;
}

}  // namespace model
