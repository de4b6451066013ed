// A page's form as data: every control's place, parent, text and font by name, in page
// coordinates (1160 x 665). Each page declares its own entry type with the columns it
// needs; the types and the lookup here are what all of them share. Plain C++: the
// page logic libraries use it without widgets.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace toolkit::form {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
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

// A page's entries with an index by name. Entry has a std::string member `name`.
template <class Entry>
class FormTable {
public:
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
