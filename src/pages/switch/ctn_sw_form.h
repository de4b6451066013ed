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

struct FormEntry : EntryBase {
    uint32_t colour = 0xFFFFFF;  // text colour of labels and fields
    std::string tooltip;
    uint32_t border = 0xFFFFFF;  // frames and ovals: border colour
    double borderWidth = 1.0;
    int corner = 16;             // round rectangles: corner width and height
    std::string columns;         // lists: the width of every column ("138,168,...")
    int columnCount = 0;         // lists
};

constexpr uint32_t kNumberGrey = 0x5F5F5F;  // the "# n" labels
constexpr uint32_t kOvalBorder = 0x5A5A5A;
constexpr int kTitleLength = 16;

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry, in no particular order.
const std::vector<FormEntry>& entries();

// The switch button of switch n (1..12): left and top.
Rect ovalRect(int n);

}  // namespace switchpage::form
