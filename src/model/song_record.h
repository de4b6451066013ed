// Offsets and small accessors of song records (DataSng, 64 bytes) and setlist records
// (DataSet, 256 bytes). Record indexes inside them are two bytes, high byte first.
#pragma once

#include <span>
#include <string>

#include "model/codes.h"
#include "model/module1.h"
#include "model/record_view.h"

namespace model::song {

using Module1::Byte;

constexpr int kSize = 64;
constexpr int kCount = 900;
// Nine preset slots of 4 bytes at 4k: preset index high, low, BPM code, a fourth byte the
// pages never interpret (it moves with its slot).
constexpr int kSlotCount = 9;
constexpr int kSlotSize = 4;
constexpr int kSlotIndex = 0;      // 2 bytes, big-endian preset index 0..899
constexpr int kSlotTempo = 2;      // BPM code
constexpr int kSlotFourth = 3;
constexpr int kReserved = 36;      // 36..47 reserved
constexpr int kReservedEnd = 47;
constexpr int kTitle = 48;         // 16 characters, space padded
constexpr int kTitleSize = 16;
// How many slots the page shows: global byte 29, 3..9.
constexpr int kMinSlotsShown = 3;

constexpr int slotOffset(int k) { return kSlotSize * k; }
inline int slotPreset(std::span<const Byte> rec, int k) { return indexAt(rec, slotOffset(k)); }
inline void setSlotPreset(std::span<Byte> rec, int k, int preset) { putIndex(rec, slotOffset(k), preset); }
inline int slotTempo(std::span<const Byte> rec, int k) { return rec[static_cast<size_t>(slotOffset(k) + kSlotTempo)]; }
inline void setSlotTempo(std::span<Byte> rec, int k, int code)
{
    rec[static_cast<size_t>(slotOffset(k) + kSlotTempo)] = static_cast<Byte>(code & 0xFF);
}
// Views of a record (an array row or a span): slot k (0..8), the title.
template <class Rec>
constexpr auto slot(Rec&& rec, int k)
{
    return bytesAt<kSlotSize>(rec, slotOffset(k));
}
template <class Rec>
constexpr auto title(Rec&& rec)
{
    return bytesAt<kTitleSize>(rec, kTitle);
}
// Number of slots shown for a stored global byte 29, held to 3..9.
constexpr int slotsShown(int globalByte29)
{
    return globalByte29 < kMinSlotsShown ? kMinSlotsShown : (globalByte29 > kSlotCount ? kSlotCount : globalByte29);
}
// " = (P.001)  " + title for a slot's preset index; an index above 899 shows its number + 1
// and no title.
std::string slotText(int presetIndex);

}  // namespace model::song

namespace model::setlist {

using Module1::Byte;

constexpr int kSize = 256;
constexpr int kCount = 64;
// 120 song slots of 2 bytes, song index high byte then low byte; every slot names a song.
constexpr int kSlotCount = 120;
constexpr int kSlotSize = 2;
constexpr int kTitle = 240;        // 16 characters, space padded
constexpr int kTitleSize = 16;

constexpr int slotOffset(int j) { return kSlotSize * j; }
inline int slotSong(std::span<const Byte> rec, int j) { return indexAt(rec, slotOffset(j)); }
inline void setSlotSong(std::span<Byte> rec, int j, int songIndex) { putIndex(rec, slotOffset(j), songIndex); }
template <class Rec>
constexpr auto title(Rec&& rec)
{
    return bytesAt<kTitleSize>(rec, kTitle);
}
// " = (S.001)  " + title for a slot's song index; an index above 899 shows its number + 1
// and no title.
std::string slotText(int songIndex);

}  // namespace model::setlist
