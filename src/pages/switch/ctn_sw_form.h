// The switch page's form as data: place, parent, text, font, colours and options of
// every control, by name. Positions are page coordinates (1160 x 665), also for the
// controls inside a box or frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/form_table.h"

namespace switchpage::form {

using namespace toolkit::form;  // Rect, Align, Font, page size, faces

// The page's entries: the page base's columns.
using FormEntry = EntryBase;

constexpr uint32_t kNumberGrey = 0x5F5F5F;  // the "# n" labels
constexpr uint32_t kOvalBorder = 0x5A5A5A;
constexpr int kTitleLength = 16;
constexpr uint32_t kFieldBase = 0x000000;  // title fields: white on black, without a frame

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry, in no particular order.
const std::vector<FormEntry>& entries();

}  // namespace switchpage::form
