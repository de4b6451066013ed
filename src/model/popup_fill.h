// What a page's popups and MIDI texts are built from, shared by every page that shows
// stored codes in popups: the rows of a popup with the row to select for a stored byte,
// one popup with its label, and the external devices as the MIDI texts see them.
// Pure values: no widget, and any stored value yields rows, never a read outside a table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

// A popup's rows and the row to select for a stored value. When the stored value has no
// row, one extra row showing the value as its number is appended and selected; the
// popup's handler takes only rows below `realRows`, so choosing it stores nothing.
struct PopupFill {
    std::vector<std::string> rows;
    int selected = -1;
    int realRows = 0;
};
// `shown` is the number the extra row shows (the stored byte where the row index is
// derived from it, as for the tempo).
PopupFill fillFor(std::vector<std::string> rows, int64_t stored);
PopupFill fillFor(std::vector<std::string> rows, int64_t stored, int64_t shown);

// Label colours of the popups: in use and not in use.
constexpr uint32_t kLabelOn = 0xFFFFFF;
constexpr uint32_t kLabelOff = 0x222222;

// One popup with its label.
struct FieldView {
    bool active = false;
    std::string label = "Null";  // "Null" while not in use
    PopupFill fill;              // empty while not in use
};
FieldView activeField(std::string label, std::vector<std::string> rows, int64_t stored);

// The external devices as the MIDI texts see them.
struct Devices {
    std::array<std::string, 16> titles;   // trimmed titles
    std::array<int64_t, 16> offsets{};    // PC# offset: non-zero counts programs from 1
    std::string title(int64_t device) const;  // unknown index: its number
    bool offset(int64_t device) const;        // unknown index: no offset
    std::vector<std::string> rows() const { return {titles.begin(), titles.end()}; }
};
// The devices as the image holds them now: DevTtlRtn and DevOffSet.
Devices currentDevices();

}  // namespace model
