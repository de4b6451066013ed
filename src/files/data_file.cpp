// Writer and reader of the editor data file.
#include "files/data_file.h"

#include <algorithm>
#include <memory>

#include "model/global_area.h"
#include "model/image_snapshot.h"
#include "model/switch_record.h"
#include "model/tables.h"
#include "model/titles.h"

namespace files {

namespace {

using Module1::kAreaCount;
using Module1::kBlockSize;

void putChunk(std::span<Byte, kFileSize> out, int area, int record, int block,
              std::span<const Byte> rec)
{
    Byte* chunk = out.data() + chunkPosition(area, record, block);
    chunk[0] = kStartByte;
    chunk[1] = kCommandByte;
    chunk[2] = static_cast<Byte>(area);
    chunk[3] = static_cast<Byte>(record / 256);
    chunk[4] = static_cast<Byte>(record % 256);
    chunk[5] = static_cast<Byte>(block);
    std::copy_n(rec.data() + kBlockSize * block, kBlockSize, chunk + kChunkHeaderSize);
    chunk[kChunkSize - 1] = kEndByte;
}

// Every chunk of the file in file order, from the records that `recordOf(area, record)` gives.
template <class RecordOf>
void encodeRecords(const RecordOf& recordOf, std::span<Byte, kFileSize> out)
{
    for (int area = 0; area < kAreaCount; ++area)
        for (int record = 0; record < Module1::kRecordCount[area]; ++record) {
            const std::span<const Byte> rec = recordOf(area, record);
            for (int block = 0; block < Module1::blocksPerRecord(area); ++block)
                putChunk(out, area, record, block, rec);
        }
}

bool chunkHeaderGood(const Byte* chunk, int area, int record, int block)
{
    return chunk[0] == kStartByte && chunk[1] == kCommandByte && chunk[2] == area &&
           chunk[3] == record / 256 && chunk[4] == record % 256 && chunk[5] == block &&
           chunk[kChunkSize - 1] == kEndByte;
}

// An empty SysEx position is 0x80; anything above it is no SysEx byte at all.
void clampSysEx(std::span<Byte> rec)
{
    for (Byte& b : rec)
        b = std::min(b, model::tables::kSysExEmpty);
}

// The controller shows one LED colour per switch; a Hold-half colour is kept only when the
// Normal half has none.
void dropDoubleLed(std::span<Byte> rec)
{
    namespace sw = model::sw;
    if (rec[sw::kNormal + sw::kLed] != 0 && rec[sw::kHold + sw::kLed] != 0)
        rec[sw::kHold + sw::kLed] = 0;
}

}  // namespace

void encodeImage(const model::ImageSnapshot& image, std::span<Byte, kFileSize> out)
{
    encodeRecords([&image](int area, int record) { return image.record(area, record); }, out);
}

void stampVersion()
{
    model::sec::stampVersion(Module1::DataSec);
}

void FileMake()
{
    stampVersion();
    encodeRecords([](int area, int record) { return Module1::record(area, record); },
                  Module1::BufferOut);
}

std::string rejectionText(const BadChunk& bad)
{
    return "Invalid Header !!!  " + std::to_string(bad.area) + ' ' + std::to_string(bad.record) +
           ' ' + std::to_string(bad.block);
}

std::optional<BadChunk> decodeImage(std::span<const Byte> file, model::ImageSnapshot& staging)
{
    const auto held = static_cast<std::size_t>(std::min<std::size_t>(file.size(), kFileSize));
    for (int area = 0; area < kAreaCount; ++area)
        for (int record = 0; record < Module1::kRecordCount[area]; ++record) {
            const std::span<Byte> rec = staging.record(area, record);
            for (int block = 0; block < Module1::blocksPerRecord(area); ++block) {
                const auto pos = static_cast<std::size_t>(chunkPosition(area, record, block));
                if (pos + kChunkSize > held ||
                    !chunkHeaderGood(file.data() + pos, area, record, block))
                    return BadChunk{area, record, block};
                std::copy_n(file.data() + pos + kChunkHeaderSize, kBlockSize,
                            rec.data() + kBlockSize * block);
            }
            if (area == Module1::AreaSys)
                clampSysEx(rec);
            else if (area == Module1::AreaSw)
                dropDoubleLed(rec);
        }
    model::cleanTitles(staging);
    return std::nullopt;
}

void FileArrange(std::string& errorString)
{
    Module1::ChkBitError = kReadGood;
    // 261 KB: on the heap, not on the UI thread's stack.
    const auto staging = std::make_unique<model::ImageSnapshot>();
    if (const auto bad = decodeImage(Module1::BufferIn, *staging)) {
        Module1::ChkBitError = kReadBad;
        errorString = rejectionText(*bad);
        return;
    }
    staging->restore();
    // Only the major numbers count: a file stamped 3.00 to 3.70 carries the present layout
    // of the global area and loads as it is.
    if (int64_t{Module1::DataSec[model::sec::kVersionMajor]} * 100 < Module1::Version[0] * 100)
        Module1::ChkBitError = kReadOlder;
}

}  // namespace files
