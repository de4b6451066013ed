// The device image (the editor's copy of the controller's memory) and the shared state
// that every page reaches directly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Module1 {

using Byte = uint8_t;

// The ten data areas, numbered as they travel in HID frames and data file chunks.
enum Area : int {
    AreaPst = 0,     // presets, 900 + the global preset
    AreaSng = 1,     // songs
    AreaSet = 2,     // setlists
    AreaSw = 3,      // switches, index = 12 x page + switch
    AreaPgTtl = 4,   // page title table
    AreaSys = 5,     // SysEx memory
    AreaDevTtl = 6,  // device title table
    AreaDevInfo = 7, // device information
    AreaGlb = 8,     // global area
    AreaSec = 9,     // security area
};
constexpr int kAreaCount = 10;
constexpr int kBlockSize = 64;

constexpr std::array<int, kAreaCount> kRecordCount = {901, 900, 64, 96, 1, 4, 1, 1, 1, 1};
constexpr std::array<int, kAreaCount> kRecordSize = {192, 64, 256, 128, 256, 256, 256, 256, 64, 64};
// Index of the last record and of the last block of a record, by area.
constexpr std::array<int, kAreaCount> kLastRecord = {900, 899, 63, 95, 0, 3, 0, 0, 0, 0};
constexpr std::array<int, kAreaCount> kLastBlock = {2, 0, 3, 1, 3, 3, 3, 3, 0, 0};

constexpr int blocksPerRecord(int area) { return kRecordSize[area] / kBlockSize; }
constexpr bool isArea(int area) { return area >= 0 && area < kAreaCount; }
constexpr bool isRecord(int area, int index) { return isArea(area) && index >= 0 && index < kRecordCount[area]; }

constexpr int kPresetCount = 901;   // 0..899 presets, 900 the global preset
constexpr int kGlobalPreset = 900;
constexpr int kSongCount = 900;
constexpr int kSetlistCount = 64;
constexpr int kSwitchCount = 96;
constexpr int kRecordTotal = 1970;
constexpr int kBlockTotal = 4081;
constexpr int kDataFileSize = 289751;  // 4,081 chunks of 71 bytes

template <int Records, int Size>
using Table = std::array<std::array<Byte, Size>, Records>;

inline Table<901, 192> DataPst{};
inline Table<900, 64> DataSng{};
inline Table<64, 256> DataSet{};
inline Table<96, 128> DataSw{};
inline std::array<Byte, 256> DataPgTtl{};
inline Table<4, 256> DataSys{};
inline std::array<Byte, 256> DataDevTtl{};
inline std::array<Byte, 256> DataDevInfo{};
inline std::array<Byte, 64> DataGlb{};
inline std::array<Byte, 64> DataSec{};

// Title caches: trimmed titles, one byte per character code (Latin-1).
inline std::array<std::string, 901> TtlPst;
inline std::array<std::string, 900> TtlSng;
inline std::array<std::string, 64> TtlSet;
inline std::array<std::array<std::string, 12>, 8> TtlSw;
inline std::array<std::string, 16> TtlPg;
inline std::array<std::string, 16> TtlDev;
inline std::array<int64_t, 16> DevOffSet{};

inline std::array<Byte, kDataFileSize> BufferOut{};
inline std::array<Byte, kDataFileSize> BufferIn{};
inline std::array<Byte, 256> BufferData{};

inline std::array<int64_t, 2> Version{};
inline std::array<int64_t, 3> BcdNum{};
inline int64_t ForceQuit = 0;
inline int64_t OutOfFw = 0;
inline int64_t Admin = 0;
inline int64_t AddDumpArea = 0;
inline int64_t ChkBitError = 0;
inline int64_t ConnectDevice = 0;
inline int64_t ConnectDeviceOld = 0;
inline int64_t CopyWhat = 0;
inline int64_t CopyArea = 0;
inline int64_t CopyAdd = 0;
inline int64_t CopyDone = 0;

// The bytes of one record of any area: a view into the table above; an empty span when
// !isRecord(area, index).
std::span<Byte> record(int area, int index);
// Block `block` of a record: bytes 64 x block .. 64 x block + 63. An address outside the
// image gives a zeroed scratch block that is not part of the image.
std::span<Byte, kBlockSize> block(int area, int index, int block);

// Back to program start: every area zero, every cache empty, every flag 0.
void reset();

// Bit helpers on bits 0..11 of a value; bits 12 and above pass through unchanged. A bit
// number outside 0..11 tests false and changes nothing.
bool BitTest(int64_t a, int64_t b);
int64_t BitSet(int64_t a, int64_t b);
int64_t BitClear(int64_t a, int64_t b);
// a with bits 4..7 cleared.
int64_t NibCapL(int64_t a);
// Splits a (0..999) into hundreds, tens and units in BcdNum. Outside 0..999 the number is
// taken modulo 1000 (a negative one as its absolute value), so each element stays one digit.
void BcdConv(int64_t a);
// The trimmed title of external device n, decoded from DataDevTtl; empty for n outside 0..15.
std::string DevTtlRtn(int64_t n);

}  // namespace Module1
