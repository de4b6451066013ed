// Firmware file reader and Intel HEX row check.
#include "transfer/firmware_file.h"

#include <algorithm>

namespace transfer {

namespace {

// Row layout: lead byte, ':' , byte count (2), address (4), type (2), data (2 per
// byte), checksum (2), terminator.
constexpr int kStartColumn = 1;
constexpr int kCountColumn = 2;
constexpr int kTypeColumn = 8;
// One lead byte, the colon, 2 + 4 + 2 characters of header, 2 of checksum and the terminator make
// 13.
constexpr int kRowOverhead = 13;  // every byte of a row but the data characters
constexpr int kMaxRecordType = 5;
constexpr int kEndOfFileType = 1;
// The clearing loop indexes the buffers directly with these two limits, so they must not exceed
// kFirmwareRows and kFirmwareColumns.
constexpr size_t kClearRows = 18001;      // rows cleared before a file is read
constexpr size_t kClearColumns = 50;

int hexValue(uint8_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads two characters without a bounds check, so the caller must know that column + 1 lies inside
// the row. Gives -1 if either one is not a hex digit.
int hexByte(std::span<const uint8_t> row, int column)
{
    const int hi = hexValue(row[static_cast<size_t>(column)]);
    const int lo = hexValue(row[static_cast<size_t>(column) + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Looks only at the two type characters; the size test keeps short rows from being read past their
// end.
bool isEndOfFileRow(std::span<const uint8_t> row)
{
    return row.size() > 9 && row[8] == '0' && row[9] == '1';
}

}  // namespace

// All rows are allocated here at full width, so readFirmware can store bytes by index without
// growing anything.
FirmwareBuffers::FirmwareBuffers()
    : FirmwareBuffer(kFirmwareRows, std::array<uint8_t, kFirmwareColumns>{}),
      FirmwareRow(kFirmwareRows, 0)
{
}

std::span<const uint8_t> FirmwareBuffers::row(int n) const
{
    if (n < 0 || n >= kFirmwareRows)
        return {};
    // FirmwareRow holds the index of the terminator, not a length, so the span is one byte longer.
    // A cleared row therefore still yields one byte.
    const auto& r = FirmwareBuffer[static_cast<size_t>(n)];
    const auto len = static_cast<size_t>(std::clamp<int64_t>(FirmwareRow[static_cast<size_t>(n)], 0,
                                                             kFirmwareColumns - 1)) + 1;
    return std::span<const uint8_t>(r.data(), len);
}

// The order of the tests matters: the size is settled before fixed columns are read, and the
// digits are checked before hexByte is used, so the later sums never include a -1. The lead byte
// and the terminator themselves are not examined.
FirmwareFault checkRow(std::span<const uint8_t> row)
{
    const int size = static_cast<int>(row.size());
    if (size > kFirmwareColumns)
        return FirmwareFault::RowTooLong;
    if (size < kRowOverhead)
        return size > kStartColumn && row[kStartColumn] != ':' ? FirmwareFault::StartCode
                                                               : FirmwareFault::ByteCount;
    if (row[kStartColumn] != ':')
        return FirmwareFault::StartCode;
    // Every character between the start code and the terminator is a hex digit.
    for (int j = kCountColumn; j < size - 1; ++j)
        if (hexValue(row[static_cast<size_t>(j)]) < 0)
            return FirmwareFault::HexDigit;
    // Data characters come in pairs. A row with 16 data bytes is 45 bytes long, and (45 - 13) / 2
    // gives back 16; an odd remainder has to be refused here, as the division below would round it
    // away.
    if ((size - kRowOverhead) % 2 != 0)
        return FirmwareFault::ByteCount;
    const int count = hexByte(row, kCountColumn);
    if (count != (size - kRowOverhead) / 2)
        return FirmwareFault::ByteCount;
    int sum = 0;
    // The sum includes the checksum byte, which brings a correct row to a multiple of 256. For
    // ":00000001FF" it is 0 + 0 + 0 + 1 + 255 = 256.
    for (int j = kCountColumn; j < size - 1; j += 2)
        sum += hexByte(row, j);
    if (sum % 256 != 0)
        return FirmwareFault::Checksum;
    const int type = hexByte(row, kTypeColumn);
    if (type > kMaxRecordType)
        return FirmwareFault::RecordType;
    if (type == kEndOfFileType && count != 0)
        return FirmwareFault::EndOfFileData;
    return FirmwareFault::None;
}

// Splits the file into rows at kRowEnd and checks each row as it completes, stopping at the first
// fault or at the end-of-file row. Bytes after that row are ignored. The buffers are overwritten
// even when the file is refused.
FirmwareCheck readFirmware(std::span<const uint8_t> file, FirmwareBuffers& buffers,
                           const std::function<void(int)>& progress)
{
    for (size_t n = 0; n < kClearRows; ++n) {
        std::fill_n(buffers.FirmwareBuffer[n].begin(), kClearColumns, uint8_t{0});
        buffers.FirmwareRow[n] = 0;
    }

    FirmwareCheck check;
    int n = 0;
    int j = 0;
    bool end = false;
    int shown = 0;
    for (const uint8_t b : file) {
        // Both limits are tested before the byte is stored, so an oversized file cannot write
        // outside the buffers. A file that fills the last row exactly passes this test, since only
        // a further byte triggers it.
        if (n >= kFirmwareRows) {
            check = {FirmwareFault::TooManyRows, n + 1};
            break;
        }
        if (j >= kFirmwareColumns) {
            check = {FirmwareFault::RowTooLong, n + 1};
            break;
        }
        auto& row = buffers.FirmwareBuffer[static_cast<size_t>(n)];
        row[static_cast<size_t>(j)] = b;
        if (b != kRowEnd) {
            ++j;
            continue;
        }
        // The terminator is stored in the row too, and j is its index, so the span to check has j
        // + 1 bytes.
        buffers.FirmwareRow[static_cast<size_t>(n)] = j;
        const std::span<const uint8_t> done(row.data(), static_cast<size_t>(j) + 1);
        if (check.ok())
            if (const FirmwareFault fault = checkRow(done); fault != FirmwareFault::None)
                check = {fault, n + 1};
        end = isEndOfFileRow(done);
        ++n;
        j = 0;
        if (end || !check.ok())
            break;
        const int p = std::min(n / kFirmwareProgressRows, 100);
        // Reports only a changed, even value, so 0 and odd values are passed over. The end-of-file
        // row leaves the loop before this point, so the caller cannot count on a final report of
        // 100.
        if (p != shown && p % 2 == 0) {
            shown = p;
            if (progress)
                progress(p);
        }
    }
    // Index of the last completed row. Bytes after the last terminator do not count as a row; an
    // empty file gives -1.
    buffers.FirmwareLine = n - 1;
    if (check.ok() && !end)
        check = {FirmwareFault::NoEndOfFile, n};
    if (!check.ok()) {
        buffers.FirmwareLine = -1;  // damaged rows are never sent
        return check;
    }
    // Row 0 marks a fault of the whole file instead of a single row, and refusalText leaves the
    // number out for it.
    if (!buffers.sendable())
        return {FirmwareFault::RowCount, 0};
    return check;
}

std::string refusalText(const FirmwareCheck& check)
{
    const std::string row = "row " + std::to_string(check.row);
    const std::string head = "This firmware file cannot be used: ";
    switch (check.fault) {
    case FirmwareFault::None: return {};
    case FirmwareFault::StartCode: return head + row + " does not begin with the start code \":\".";
    case FirmwareFault::HexDigit: return head + row + " holds a character that is not a hexadecimal digit.";
    case FirmwareFault::ByteCount: return head + "the length of " + row + " does not match its byte count.";
    case FirmwareFault::Checksum: return head + "the checksum of " + row + " is wrong.";
    case FirmwareFault::RecordType: return head + row + " has an unknown record type.";
    case FirmwareFault::RowTooLong: return head + row + " is too long.";
    case FirmwareFault::TooManyRows: return head + "it has too many rows (from " + row + " on).";
    case FirmwareFault::NoEndOfFile:
        // Here the number is the count of completed rows, so an empty file reads "after row 0".
        return head + "it ends after row " + std::to_string(check.row) + " without an end-of-file record.";
    case FirmwareFault::EndOfFileData: return head + "the end-of-file record in " + row + " carries data.";
    case FirmwareFault::RowCount: return head + "it must hold 2 to 17999 rows.";
    }
    return head + row + ".";
}

}  // namespace transfer
