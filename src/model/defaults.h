// The factory default image: every byte of the ten data areas, and the per-record
// builders behind each page's "Set to Default".
#pragma once

#include <span>

#include "model/module1.h"

namespace model {

struct ImageSnapshot;

// Writes the factory image into all ten areas of Module1 (presets, songs, setlists,
// switches, page titles, global area, device titles, device information, SysEx memory,
// security area), in that order. Reads Module1::Version for the security stamp; leaves
// BcdNum at the digits of the last setlist title. The title caches are not touched:
// ReadTtl() must follow.
void DataDefault();
// The same image as a value copy, Module1 untouched apart from BcdNum.
ImageSnapshot factoryImage();

// Which switch default: the factory image gives switch addresses 8 and 9 Hold LED 3
// ("Purple"); the switch page's own per-switch default leaves it 0.
enum class SwitchDefault { Factory, SwitchPage };

// Per-record builders; each writes every byte of the span it is given. The span must be
// one whole record of its area (192, 64, 256, 128, 256, 64, 256, 256, 256, 64 bytes); an
// index outside the area's range is held to the nearest one.
void defaultPreset(int index, std::span<Module1::Byte> rec);          // 0..900
void defaultSong(int index, std::span<Module1::Byte> rec);            // 0..899
void defaultSetlist(int index, std::span<Module1::Byte> rec);         // 0..63
void defaultSwitch(int address, std::span<Module1::Byte> rec,         // 0..95
                   SwitchDefault kind = SwitchDefault::Factory);
void defaultPageTitles(std::span<Module1::Byte> table);
void defaultGlobal(std::span<Module1::Byte> glb);
void defaultDeviceTitles(std::span<Module1::Byte> table);
void defaultDeviceInfo(std::span<Module1::Byte> info);
void defaultSysEx(std::span<Module1::Byte> rec);                      // any of the 4 records
void defaultSecurity(std::span<Module1::Byte> sec);                   // stamps Module1::Version

}  // namespace model
