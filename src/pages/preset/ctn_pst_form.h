// The preset page's form as data: place, parent, text, font, colour and options of
// every control, by name. Positions are page coordinates (1160 x 665).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form_table.h"

namespace preset::form {

using namespace toolkit::form;  // Rect, Align, Font, page size, faces

// The page's entries: the page base's columns.
using FormEntry = EntryBase;

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry (148), in no particular order.
const std::vector<FormEntry>& entries();

// Column widths of the two lists.
constexpr int kPstListFirstColumn = 70;
constexpr int kMidiColumns[5] = {150, 150, 250, 150, 150};

}  // namespace preset::form
