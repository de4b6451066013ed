// The entries of a record's context menu (a preset, switch, song or setlist): the two
// device entries stand in it only while the controller is connected in normal mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace model::record_menu {

inline constexpr const char* kMenuRead = "Read from TRISOR X6";
inline constexpr const char* kMenuWrite = "Write to TRISOR X6";
inline constexpr const char* kMenuDefault = "Set to Default";
inline constexpr const char* kMenuCopy = "Copy to";

// The menu for a connection state (Module1::ConnectDevice): the device entries in normal
// mode (2) only, then "Set to Default" and "Copy to".
inline std::vector<std::string> entries(int64_t connectDevice)
{
    std::vector<std::string> out;
    if (connectDevice == 2) {
        out.emplace_back(kMenuRead);
        out.emplace_back(kMenuWrite);
    }
    out.emplace_back(kMenuDefault);
    out.emplace_back(kMenuCopy);
    return out;
}

}  // namespace model::record_menu
