// The songs and setlists page's form as data: place, parent box, text, font and options
// of every control, by name. Positions are page coordinates (1160 x 665).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form_table.h"

namespace songs::form {

using namespace toolkit::form;  // Rect, Align, Font, page size, faces

// The page's entries: the page base's columns, in the page's own font unless set.
struct FormEntry : EntryBase {
    FormEntry() { font = {kSystem, 15}; }
};

constexpr uint32_t kFieldText = 0x000000;
constexpr uint32_t kListBase = 0x000000;  // below the last row the list is as black

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry (26), in the order of creation.
const std::vector<FormEntry>& entries();

}  // namespace songs::form
