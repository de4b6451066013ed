// The switch page's form as data: place, parent, text, font, colours and options of
// every control, by name. Positions are page coordinates (1160 x 665), also for the
// controls inside a box or frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace switchpage::form {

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
    std::string parent;          // empty: the page itself
    std::string text;            // caption, label text, or a popup's one row at creation
    Font font;
    Align align = Align::Left;
    uint32_t colour = 0xFFFFFF;  // text colour of labels and fields
    std::string tooltip;
    uint32_t border = 0xFFFFFF;  // frames and ovals: border colour
    double borderWidth = 1.0;
    int corner = 16;             // round rectangles: corner width and height
    int maxLength = 0;           // title fields
    std::string columns;         // lists: column widths ("138,168,...", or "" to share)
    int columnCount = 0;         // lists
};

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;

constexpr const char* kSystem = "System";
constexpr const char* kBraille = "Apple Braille";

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
