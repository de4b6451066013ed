// The editor data file: one whole device image as 4,081 chunks of 71 bytes, one chunk per
// 64-byte block, in the order area, record, block, with nothing before, between or after
// them (289,751 bytes). A chunk:
//   0 start 0xF5 | 1 command 0x09 | 2 area | 3 record high | 4 record low | 5 block |
//   6..69 the 64 bytes of the block as they stand in the image | 70 end 0xF7
// Chunks are found by position alone; data bytes may hold any value, 0xF5 and 0xF7 too.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/module1.h"

namespace model {
struct ImageSnapshot;
}

namespace files {

using Module1::Byte;

constexpr int kChunkSize = 71;
constexpr int kChunkHeaderSize = 6;     // bytes before the data bytes
constexpr int kFileSize = Module1::kDataFileSize;
constexpr Byte kStartByte = 0xF5;
constexpr Byte kCommandByte = 0x09;
constexpr Byte kEndByte = 0xF7;

// Where each area's first chunk lies in the file.
constexpr std::array<int, Module1::kAreaCount> kFirstPosition = {
    0, 191913, 255813, 273989, 287621, 287905, 289041, 289325, 289609, 289680};

// Start of the chunk of block `block` of record `record` of `area` (the address must lie in
// the image).
constexpr int chunkPosition(int area, int record, int block)
{
    return kFirstPosition[area] + (record * Module1::blocksPerRecord(area) + block) * kChunkSize;
}

using FileImage = std::array<Byte, kFileSize>;

// Fills `out` (kFileSize bytes) with the file image of `image`, as it stands: no stamp
// is written here.
void encodeImage(const model::ImageSnapshot& image, std::span<Byte, kFileSize> out);

// Writes the running editor's version into the stamp of the live image's security area
// (model::sec::stampVersion).
void stampVersion();

// The writer `Ctn_Trn.FileMake`: stampVersion(), then fills
// Module1::BufferOut with the file image of the live image. Nothing else changes.
void FileMake();

// The first chunk whose header is wrong.
struct BadChunk {
    int area = 0;
    int record = 0;
    int block = 0;
    bool operator==(const BadChunk&) const = default;
};
// "Invalid Header !!!  <area> <record> <block>".
std::string rejectionText(const BadChunk& bad);

// Checks the chunk headers of `file` in file order and stages the data bytes of each good
// chunk in `staging`, which is wholly overwritten when the file is accepted. Title bytes
// outside 32..122 become 32, SysEx bytes above 128 become 128, and a switch with an LED
// colour in both halves loses its Hold-half colour. Only the first kFileSize bytes are
// read; a chunk that `file` does not hold whole counts as bad. Returns the first bad chunk,
// or nullopt when every chunk is good. Data bytes never make a file bad. When a chunk is
// bad, `staging` holds a partial image and must not be used.
std::optional<BadChunk> decodeImage(std::span<const Byte> file, model::ImageSnapshot& staging);

// Reading result in Module1::ChkBitError.
constexpr int64_t kReadGood = 0;
constexpr int64_t kReadBad = 1;
constexpr int64_t kReadOlder = 2;

// The reader `Ctn_Trn.FileArrange`: checks Module1::BufferIn into a staging image of its
// own and, only when every chunk is good, replaces all ten areas of the live image with
// it. ChkBitError becomes 0 (accepted), 1 (rejected: `errorString` gets the rejection
// text, the image is untouched) or 2 (accepted, and the file's editor major number is
// below Module1::Version[0]). An accepted file leaves `errorString` as it was. Neither
// the title caches nor any page are touched.
void FileArrange(std::string& errorString);

}  // namespace files
