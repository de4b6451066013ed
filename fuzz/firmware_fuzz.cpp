// Feeds arbitrary bytes to the firmware file reader, and to the Intel HEX row check on
// their own. An accepted file must hold 2 to 17,999 rows that each pass the row check,
// the last of them the end-of-file record, and its rows must be the file's first bytes
// as they were; a refused one must name a row, give a text and leave nothing that could
// be sent. Reading must never touch more than the buffers hold.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "transfer/firmware_file.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto buffers = std::make_unique<transfer::FirmwareBuffers>();
    const std::span<const uint8_t> file(data, size);

    (void)transfer::checkRow(file);

    int lastShown = 0;
    const transfer::FirmwareCheck check = transfer::readFirmware(file, *buffers, [&](int p) {
        require(p > lastShown && p <= 100 && p % 2 == 0);
        lastShown = p;
    });
    const int64_t last = buffers->FirmwareLine;
    require(last >= -1 && last < transfer::kFirmwareRows);
    require(!transfer::refusalText(check).empty() || check.ok());

    size_t offset = 0;
    for (int64_t n = 0; n <= last; ++n) {
        const auto row = buffers->row(static_cast<int>(n));
        require(!row.empty() && row.size() <= transfer::kFirmwareColumns);
        require(row.back() == transfer::kRowEnd);
        require(offset + row.size() <= size && std::equal(row.begin(), row.end(), data + offset));
        offset += row.size();
        if (check.ok())
            require(transfer::checkRow(row) == transfer::FirmwareFault::None);
    }
    // Only an accepted file can be sent; a file refused for a damaged row leaves nothing
    // to send, one refused for its number of rows alone keeps them.
    require(check.ok() == buffers->sendable());
    if (check.ok()) {
        const auto end = buffers->row(static_cast<int>(last));
        require(end.size() > 9 && end[8] == '0' && end[9] == '1');
    } else if (check.fault == transfer::FirmwareFault::RowCount) {
        require(check.row == 0);
    } else {
        require(last == -1 && check.row >= 0 && check.row <= transfer::kFirmwareRows + 1);
    }
    return 0;
}
