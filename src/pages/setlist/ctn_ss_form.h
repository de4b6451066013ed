// The songs and setlists page's form as data: place, parent box, text, font and options
// of every control, by name. Positions are page coordinates (1160 x 665).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace songs::form {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class Align : uint8_t { Left, Center, Right };

// A form font: face name as the form gives it ("System", "Apple Braille").
struct Font {
    const char* face = "System";
    int size = 15;
    bool bold = false;
    bool italic = false;
};

struct FormEntry {
    std::string name;
    Rect rect;
    std::string parent;     // empty: the page itself
    std::string text;       // label text, or the popup's one row at creation
    Font font;
    Align align = Align::Left;
    int firstColumn = 0;    // lists: width of column 0
    bool dragRows = false;  // lists: rows can be dragged within the list
    int maxLength = 0;      // title fields
    int period = 0;         // timers, ms
    std::string help;       // the hint written into the help line while the pointer is over it
};

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;

constexpr const char* kSystem = "System";
constexpr const char* kBraille = "Apple Braille";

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
