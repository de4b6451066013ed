// Title fields (16 character codes, space padded, no terminator), the rule for typed
// titles, the title caches and the cleaning of titles that come from a data file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/module1.h"

namespace model {

struct ImageSnapshot;

constexpr int kTitleSize = 16;
constexpr Module1::Byte kTitleStar = 42;   // stored for a typed character outside 32..122
constexpr int kTitleFirstCode = 32;
constexpr int kTitleLastCode = 122;

// One character per byte (Latin-1), trimmed of spaces and tab/line/form-feed/return at both
// ends. Other bytes, 0 included, stay as they are.
std::string decodeTitle(std::span<const Module1::Byte> field);
// Removes the same white space from both ends of a text.
std::string trimTitle(std::string_view text);
// The byte the title rule stores for a typed character.
constexpr Module1::Byte storedTitleChar(char32_t c)
{
    return c >= kTitleFirstCode && c <= kTitleLastCode ? static_cast<Module1::Byte>(c) : kTitleStar;
}
// Stores typed text into a 16-byte field: the first 16 characters, padded with spaces,
// each outside 32..122 as '*'. All 16 bytes are written. Returns the decoded, trimmed title
// for the cache. (A QString gives its code points with toStdU32String().)
std::string applyTitleRule(std::u32string_view typed, std::span<Module1::Byte> field);
// The same for text given as Latin-1 bytes.
std::string applyTitleRule(std::string_view latin1, std::span<Module1::Byte> field);
// A 16-byte field from a default title: text padded with spaces (never more than 16 bytes).
void writeTitle(std::string_view text, std::span<Module1::Byte> field);

// Rebuilds every title cache and DevOffSet from the device image: presets, songs,
// switches, setlists, page titles, device titles, then the PC# offsets.
void ReadTtl();

// A data file being opened: every byte of the title fields (preset 176..191, song 48..63,
// setlist 240..255, switch 112..127, the whole page and device title tables) below 32 or
// above 122 becomes a space.
void cleanTitles(ImageSnapshot& image);

}  // namespace model
