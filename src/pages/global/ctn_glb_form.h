// The global settings page's form as data: place, frame, text, font, colour and list
// columns of each of its 41 controls, by name. Positions are page coordinates
// (1160 x 665), also for the controls inside a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form_table.h"

namespace global::form {

using namespace toolkit::form;  // Rect, Align, Font, page size, faces

// The page's entries: the page base's columns.
using FormEntry = EntryBase;

constexpr uint32_t kOpaque = 0x000000;  // captions over a frame's border, and the lists' base

// The entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry, in no particular order.
const std::vector<FormEntry>& entries();

}  // namespace global::form
