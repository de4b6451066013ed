// A parameterised case's name from the words that describe it, for the name argument of
// INSTANTIATE_TEST_SUITE_P: letters and digits kept, each run of other characters one
// underscore ("the menu's Paste" -> "the_menu_s_Paste").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace support {

inline std::string caseName(std::string_view words)
{
    std::string out;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

}  // namespace support
