// The songs and setlists page's form as data: place, parent box, text, font and options
// of every control, by name. Positions are page coordinates (1160 x 665).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form_table.h"

namespace songs::form {

using namespace toolkit::form;  // Rect, Align, Font, page size, faces

struct FormEntry : EntryBase {
    FormEntry() { font = {kSystem, 15}; }

    int firstColumn = 0;    // lists: width of column 0
    bool dragRows = false;  // lists: rows can be dragged within the list
    int period = 0;         // timers, ms
    std::string help;       // the hint written into the help line while the pointer is over it
};

constexpr uint32_t kBoxFill = 0x000000;
constexpr uint32_t kBoxBorder = 0xFFFFFF;
constexpr int kBoxCorner = 16;
constexpr uint32_t kLabelColour = 0xFFFFFF;
constexpr uint32_t kFieldText = 0x000000;
constexpr uint32_t kFieldBase = 0xFFFFFF;

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry (26), in the order of creation.
const std::vector<FormEntry>& entries();

}  // namespace songs::form
