// The global settings page's form as data: place, frame, text, font, colour and list
// columns of each of its 41 controls, by name. Positions are page coordinates
// (1160 x 665), also for the controls inside a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace global::form {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class Align : uint8_t { Left, Center, Right };

// A form font: the face name as the form gives it ("System", "Apple Braille"), pixels.
struct Font {
    const char* face = "System";
    int size = 13;
    bool bold = false;
    bool italic = false;
};

struct FormEntry {
    std::string name;
    Rect rect;
    std::string parent;           // the frame it stands in; empty: the page itself
    std::string text;             // label text as declared
    Font font;
    Align align = Align::Left;
    uint32_t colour = 0xFFFFFF;   // text colour
    bool opaque = false;          // labels: a black background
    int columns = 0;              // lists
    std::vector<int> widths;      // lists: every column's width
    int maxLength = 0;            // the title field
};

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;
constexpr const char* kSystem = "System";
constexpr const char* kBraille = "Apple Braille";

// The entry of a control by its name; nullptr for a name the page does not have.
const FormEntry* entry(const std::string& name);
// Every entry, in no particular order.
const std::vector<FormEntry>& entries();

}  // namespace global::form
