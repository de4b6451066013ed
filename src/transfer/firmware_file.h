// The firmware file: firmware rows back to back, each one lead byte, one Intel HEX record
// in ASCII and the terminator 0xF7. The reader stops at the end-of-file record (type
// "01"); every row read is checked as an Intel HEX record before the file may be sent.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace transfer {

constexpr uint8_t kRowEnd = 0xF7;
constexpr int kFirmwareRows = 20001;     // buffer rows 0..20000
constexpr int kFirmwareColumns = 51;     // a row holds at most 51 bytes, terminator included
constexpr int kMaxSendRows = 17999;      // a file of 2 to 17,999 rows can be sent
constexpr int kFirmwareProgressRows = 140;  // reading shows one percent per 140 rows

// The one verdict on a firmware file: it can be sent when it yielded 2 to 17,999 rows,
// that is 1 <= FirmwareLine <= 17,998. A file refused for a damaged row leaves FirmwareLine
// at -1, so the verdict needs nothing but FirmwareLine.
constexpr bool sendable(int64_t firmwareLine) { return firmwareLine >= 1 && firmwareLine <= kMaxSendRows - 1; }

// The rows of the last firmware file read. Allocated once at full size and reused.
struct FirmwareBuffers {
    FirmwareBuffers();
    // FirmwareBuffer(n, j): byte j of row n, the terminator included.
    std::vector<std::array<uint8_t, kFirmwareColumns>> FirmwareBuffer;
    // FirmwareRow(n): the column of row n's terminator (its length minus 1).
    std::vector<int64_t> FirmwareRow;
    // The index of the last row read; -1 after a file without a complete row or with a
    // row that failed its check.
    int64_t FirmwareLine = 0;
    bool sendable() const { return transfer::sendable(FirmwareLine); }

    std::span<const uint8_t> row(int n) const;
};

// Why a file is refused.
enum class FirmwareFault {
    None,
    StartCode,       // byte 1 of the row is not ':'
    HexDigit,        // a character of the record is not a hexadecimal digit
    ByteCount,       // the row's length does not match its byte count
    Checksum,        // the bytes of the record do not add up to 0
    RecordType,      // a record type other than 00 to 05
    RowTooLong,      // more than 51 bytes before the terminator
    TooManyRows,     // more rows than the buffers hold
    NoEndOfFile,     // the file ends without an end-of-file record
    EndOfFileData,   // an end-of-file record that carries data
    RowCount,        // fewer than 2 or more than 17,999 rows
};

struct FirmwareCheck {
    FirmwareFault fault = FirmwareFault::None;
    int row = 0;  // 1-based number of the row at fault (0 when the file as a whole is)
    bool ok() const { return fault == FirmwareFault::None; }
};

// Checks one row (lead byte .. terminator) as an Intel HEX record.
FirmwareFault checkRow(std::span<const uint8_t> row);

// Reads `file` into `buffers` and checks it. `progress(p)` is called with each new even
// percentage (rows / 140, at most 100) while reading. On a refusal the rows read so far
// stay in the buffers, FirmwareLine is -1 (or, for a file refused for its number of rows
// alone, that number minus 1), and the result says which row failed and why.
FirmwareCheck readFirmware(std::span<const uint8_t> file, FirmwareBuffers& buffers,
                           const std::function<void(int)>& progress = {});

// The message of a refused file, naming the row.
std::string refusalText(const FirmwareCheck& check);

}  // namespace transfer
