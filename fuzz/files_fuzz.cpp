// Feeds arbitrary bytes to the data file reader. Whole-size inputs go through the reader of
// the live image; any input is also decoded on its own into a staging image, and a shorter
// one is laid over a valid file at an offset taken from its first three bytes, so that
// chunks deep in the file get reached. An accepted image must hold only clean titles and
// SysEx bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/data_file.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"

namespace {

using files::Byte;

const files::FileImage& validFile()
{
    static const auto image = [] {
        Module1::Version = {3, 71};
        model::DataDefault();
        files::FileMake();
        return std::make_unique<files::FileImage>(Module1::BufferOut);
    }();
    return *image;
}

// The tables of a staging image or of the live image.
template <class Pst, class Sng, class Set, class Sw, class Ttl, class Sys>
void requireClean(const Pst& pst, const Sng& sng, const Set& set, const Sw& sw, const Ttl& pgTtl,
                  const Ttl& devTtl, const Sys& sys)
{
    const auto titleOk = [](const Byte* field, int n) {
        return std::all_of(field, field + n, [](Byte b) { return b >= 32 && b <= 122; });
    };
    bool ok = titleOk(pgTtl.data(), 256) && titleOk(devTtl.data(), 256);
    for (const auto& rec : pst) ok = ok && titleOk(rec.data() + 176, 16);
    for (const auto& rec : sng) ok = ok && titleOk(rec.data() + 48, 16);
    for (const auto& rec : set) ok = ok && titleOk(rec.data() + 240, 16);
    for (const auto& rec : sw) ok = ok && titleOk(rec.data() + 112, 16) && (rec[3] == 0 || rec[59] == 0);
    for (const auto& rec : sys)
        ok = ok && std::all_of(rec.begin(), rec.end(), [](Byte b) { return b <= 128; });
    if (!ok)
        std::abort();
}

void decode(std::span<const Byte> bytes)
{
    static const auto staging = std::make_unique<model::ImageSnapshot>();
    if (!files::decodeImage(bytes, *staging))
        requireClean(staging->pst, staging->sng, staging->set, staging->sw, staging->pgTtl,
                     staging->devTtl, staging->sys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const files::FileImage& valid = validFile();
    const std::span<const Byte> input(data, size);
    decode(input);

    if (size == static_cast<size_t>(files::kFileSize)) {
        std::copy(input.begin(), input.end(), Module1::BufferIn.begin());
        std::string error;
        files::FileArrange(error);
        if (Module1::ChkBitError == files::kReadBad && error.empty())
            std::abort();
        if (Module1::ChkBitError != files::kReadBad)
            requireClean(Module1::DataPst, Module1::DataSng, Module1::DataSet, Module1::DataSw,
                         Module1::DataPgTtl, Module1::DataDevTtl, Module1::DataSys);
    } else if (size > 3 && size < static_cast<size_t>(files::kFileSize)) {
        static const auto patched = std::make_unique<files::FileImage>();
        *patched = valid;
        const size_t offset = ((size_t{data[0]} << 16) | (size_t{data[1]} << 8) | data[2]) %
                              static_cast<size_t>(files::kFileSize);
        const size_t n = std::min(size - 3, patched->size() - offset);
        std::copy_n(data + 3, n, patched->begin() + static_cast<std::ptrdiff_t>(offset));
        decode(*patched);
    }
    return 0;
}
