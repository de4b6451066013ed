// The entries of a record's context menu (a preset, switch, song or setlist): the two
// device entries stand in it only while the controller is connected in normal mode.
#pragma once

namespace model::record_menu {

inline constexpr const char* kMenuRead = "Read from TRISOR X6";
inline constexpr const char* kMenuWrite = "Write to TRISOR X6";
inline constexpr const char* kMenuDefault = "Set to Default";
inline constexpr const char* kMenuCopy = "Copy to";

}  // namespace model::record_menu
