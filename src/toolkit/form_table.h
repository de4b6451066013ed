// A page's form as data: every control's place, parent, text and font by name, in page
// coordinates (1160 x 665). Each page declares its own entry type with the columns it
// needs; the types and the lookup here are what all of them share. Plain C++: the
// page logic libraries use it without widgets.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::form {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A control's top-left corner in page coordinates, for tables of places of one size.
struct Corner {
    int x = 0, y = 0;
};

enum class Align : uint8_t { Left, Center, Right };

// A form font: face name as the form gives it ("System", "Apple Braille"), pixels.
struct Font {
    const char* face = "System";
    int size = 13;
    bool bold = false;
    bool italic = false;
};

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;

constexpr const char* kSystem = "System";
constexpr const char* kBraille = "Apple Braille";

// No colour of its own: a label stays transparent, a field or list keeps its base colour.
constexpr uint32_t kClear = 0xFFFFFFFF;

// What every page's entry holds: each column is read by the makers of the page base
// (toolkit/form_page.h) for the kinds of control it names. A page's own entry type only
// sets other defaults.
struct EntryBase {
    std::string name;
    Rect rect;
    std::string parent;  // the box or frame it stands in; empty: the page itself
    std::string text;    // caption, label text, or a popup's one row at creation
    Font font;
    Align align = Align::Left;
    int maxLength = 0;   // title fields

    uint32_t colour = 0xFFFFFF;     // text of labels, fields and lists
    uint32_t background = kClear;   // labels: opaque background; fields and lists: base colour
    uint32_t border = 0xFFFFFF;     // frames and ovals
    double borderWidth = 1.0;       // frames and ovals
    int corner = 16;                // frames: corner width and height
    bool framed = true;             // text fields: drawn with their own frame
    int columns = 1;                // lists
    std::vector<int> widths;        // lists: column widths from the left; the rest share the room
    bool dragRows = false;          // lists: rows can be dragged within the list
    int period = 50;                // timers, ms
    std::string tooltip;
    std::string help;               // the hint on the help line while the pointer is over it
    // Names for assistive technology, read from the page's labels (FormPage::finishControls).
    // Every control that takes input names the label the user reads beside it or above it
    // (captionLabel): the label of its row, or the title over its list; a button is read by
    // its own caption. Where the caption can read as another control's of the window (two
    // pages' "-" and "+", a caption that changes with the selection and can read "Null"), the
    // control names the label that titles its box too: "<caption> (<title>)". readAs gives
    // the words read before the caption where no label reads them alone ("SWITCH TITLE # 1").
    std::string captionLabel;
    std::string boxTitle;
    std::string readAs;
};

// An entry of a page's own type with the columns every page has set; its own columns
// keep their defaults.
template <class Entry>
Entry entryAt(std::string name, Rect rect, std::string parent = {}, std::string text = {}, Font font = {},
              Align align = Align::Left)
{
    Entry e;
    e.name = std::move(name);
    e.rect = rect;
    e.parent = std::move(parent);
    e.text = std::move(text);
    e.font = font;
    e.align = align;
    return e;
}

// The row of a box that pages through its records: the "-" button, the page label and the
// "+" button, in this order, all standing in `box`. Two pages of the window have such a
// row, so both buttons are read with the title of their box as well: "- (IA COMBINATION)".
struct PageStepRow {
    std::string box;
    std::string boxTitle;  // the label over the box
    std::string down;
    Rect downRect;
    std::string label;
    Rect labelRect;
    std::string labelText;
    Font labelFont;
    std::string up;
    Rect upRect;
};

template <class Entry>
void addPageStepRow(std::vector<Entry>& out, const PageStepRow& row)
{
    const Font buttonFont{kSystem, 17, true};
    Entry down = entryAt<Entry>(row.down, row.downRect, row.box, "-", buttonFont);
    down.boxTitle = row.boxTitle;
    out.push_back(down);
    out.push_back(entryAt<Entry>(row.label, row.labelRect, row.box, row.labelText, row.labelFont, Align::Center));
    Entry up = entryAt<Entry>(row.up, row.upRect, row.box, "+", buttonFont);
    up.boxTitle = row.boxTitle;
    out.push_back(up);
}

// A page's entries with an index by name. Entry has a std::string member `name`.
template <class Entry>
class FormTable {
public:
    using Section = void (*)(std::vector<Entry>&);

    // The entries as the sections add them, in this order.
    explicit FormTable(std::initializer_list<Section> sections) : FormTable(collect(sections)) {}

    explicit FormTable(std::vector<Entry> entries) : m_entries(std::move(entries))
    {
        for (const Entry& e : m_entries)
            m_byName.emplace(e.name, &e);
    }
    FormTable(const FormTable&) = delete;
    FormTable& operator=(const FormTable&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }

    // nullptr for a name the page does not have; the first entry of a name wins.
    const Entry* entry(const std::string& name) const
    {
        const auto it = m_byName.find(name);
        return it == m_byName.end() ? nullptr : it->second;
    }

private:
    static std::vector<Entry> collect(std::initializer_list<Section> sections)
    {
        std::vector<Entry> out;
        for (Section add : sections)
            add(out);
        return out;
    }

    std::vector<Entry> m_entries;
    std::map<std::string, const Entry*> m_byName;
};

// The entry found, or an empty one (no text, no place) for a name the page lacks.
template <class Entry>
const Entry& entryOr(const Entry* found)
{
    static const Entry missing;
    return found ? *found : missing;
}

}  // namespace toolkit::form
