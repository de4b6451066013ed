// The preset page's form as data: place, parent, text, font, colour and options of
// every control, by name. Positions are page coordinates (1160 x 665).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace preset::form {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class Align : uint8_t { Left, Center, Right };

// A form font: face name as the form gives it ("System", "Apple Braille").
struct Font {
    const char* face = "System";
    int size = 13;
    bool bold = false;
    bool italic = false;
};

struct FormEntry {
    std::string name;
    Rect rect;
    std::string parent;       // empty: the page itself
    std::string text;         // caption, label text, or a popup's one row at creation
    Font font;
    Align align = Align::Left;
    uint32_t colour = 0xFFFFFF;  // text colour of labels
    std::string tooltip;
    double border = 1.0;         // frames and ovals
    int maxLength = 0;           // the title field
};

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;

constexpr const char* kSystem = "System";
constexpr const char* kBraille = "Apple Braille";

// The form entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry (148), in no particular order.
const std::vector<FormEntry>& entries();

// Column widths of the two lists.
constexpr int kPstListFirstColumn = 70;
constexpr int kMidiColumns[5] = {150, 150, 250, 150, 150};

}  // namespace preset::form
