// Firmware file reader: rows into the buffers, the Intel HEX check of every row, and the
// refusal that names the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "transfer/firmware_file.h"

namespace {

using transfer::FirmwareFault;

// A row from its record text: lead byte 0x01, the record, terminator.
std::vector<uint8_t> row(const std::string& record)
{
    std::vector<uint8_t> r(record.size() + 2);
    r.front() = 0x01;
    std::copy(record.begin(), record.end(), r.begin() + 1);
    r.back() = 0xF7;
    return r;
}

std::vector<uint8_t> file(const std::vector<std::string>& records)
{
    std::vector<uint8_t> f;
    for (const auto& rec : records) {
        const auto r = row(rec);
        f.insert(f.end(), r.begin(), r.end());
    }
    return f;
}

// A record with its checksum: ":", byte count, address, type, data, checksum.
std::string record(uint16_t address, uint8_t type, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> bytes{static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
                               static_cast<uint8_t>(address & 0xFF), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    int sum = 0;
    for (const uint8_t b : bytes)
        sum += b;
    bytes.push_back(static_cast<uint8_t>(-sum & 0xFF));
    std::string text = ":";
    static const char* digits = "0123456789ABCDEF";
    for (const uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// `text` with the character at `at` replaced.
std::string with(std::string text, size_t at, char c)
{
    text[at] = c;
    return text;
}

const std::string kData1 = ":10010000214601360121470136007EFE09D2190140";
const std::string kData2 = ":100110002146017E17C20001FF5F16002148011928";
const std::string kEof = ":00000001FF";

TEST(FirmwareFile, RowsAreCheckedAsIntelHexAndTheFaultyRowIsNamed)
{
    struct Case {
        const char* name;
        std::vector<std::string> records;
        FirmwareFault fault;
        int row;
        int64_t lastRow;
    };
    const Case cases[] = {
        {"valid", {kData1, kData2, kEof}, FirmwareFault::None, 0, 2},
        {"lower-case digits", {":10010000214601360121470136007efe09d2190140", kEof}, FirmwareFault::None, 0, 1},
        {"bad checksum", {kData1, ":100110002146017E17C20001FF5F16002148011929", kEof}, FirmwareFault::Checksum, 2, -1},
        {"non-hex digit", {":10010000214601360121470136007EFE09D21901G0", kEof}, FirmwareFault::HexDigit, 1, -1},
        {"non-hex last checksum digit", {kData1, with(kData2, kData2.size() - 1, 'G'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"no start code", {kData1, ";100110002146017E17C20001FF5F16002148011928", kEof}, FirmwareFault::StartCode, 2, -1},
        {"byte count", {":11010000214601360121470136007EFE09D219013F", kEof}, FirmwareFault::ByteCount, 1, -1},
        {"odd length", {":10010000214601360121470136007EFE09D21901400", kEof}, FirmwareFault::ByteCount, 1, -1},
        {"record type", {":10010009214601360121470136007EFE09D2190137", kEof}, FirmwareFault::RecordType, 1, -1},
        // Every record type from 00 to 05 is taken (01 ends each of these files), 06 is the
        // first one refused.
        {"record type 00", {record(0x0100, 0, {0x12, 0x34}), kEof}, FirmwareFault::None, 0, 1},
        {"record type 02", {kData1, record(0, 2, {0x10, 0x00}), kEof}, FirmwareFault::None, 0, 2},
        {"record type 03", {kData1, record(0, 3, {0, 0, 0x12, 0x34}), kEof}, FirmwareFault::None, 0, 2},
        {"record type 04", {kData1, record(0, 4, {0x00, 0x01}), kEof}, FirmwareFault::None, 0, 2},
        {"record type 05", {kData1, record(0, 5, {0, 0, 0x12, 0x34}), kEof}, FirmwareFault::None, 0, 2},
        {"record type 06", {kData1, record(0, 6, {0x12, 0x34}), kEof}, FirmwareFault::RecordType, 2, -1},
        {"record type FF", {kData1, kData2, record(0, 0xFF, {0x12}), kEof}, FirmwareFault::RecordType, 3, -1},
        // Byte counts from 0 to 19 (a row of 51 bytes, the most a buffer row holds).
        {"byte count 0", {kData1, record(0x0110, 0, {}), kEof}, FirmwareFault::None, 0, 2},
        {"byte count 19", {kData1, record(0x0110, 0, std::vector<uint8_t>(19, 0xA5)), kEof}, FirmwareFault::None, 0, 2},
        {"byte count 20", {kData1, record(0x0110, 0, std::vector<uint8_t>(20, 0xA5)), kEof}, FirmwareFault::RowTooLong, 2, -1},
        {"addresses 0000 and FFFF", {record(0x0000, 0, {1}), record(0xFFFF, 0, {2}), kEof}, FirmwareFault::None, 0, 2},
        // Hexadecimal digits at both ends of each of their runs, and the characters just beside them.
        {"digits 0 9 A F a f", {record(0x0900, 0, {0x09, 0xAF}), with(with(record(0x0900, 0, {0x09, 0xAF}), 11, 'a'), 12, 'f'),
                                kEof}, FirmwareFault::None, 0, 2},
        {"digit /", {kData1, with(kData2, 3, '/'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"digit :", {kData1, with(kData2, 3, ':'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"digit @", {kData1, with(kData2, 3, '@'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"digit `", {kData1, with(kData2, 3, '`'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"digit g", {kData1, with(kData2, 3, 'g'), kEof}, FirmwareFault::HexDigit, 2, -1},
        {"end-of-file with data", {kData1, ":01000001AA54"}, FirmwareFault::EndOfFileData, 2, -1},
        {"no end-of-file record", {kData1, kData2}, FirmwareFault::NoEndOfFile, 2, -1},
        {"end-of-file alone", {kEof}, FirmwareFault::RowCount, 0, 0},
        {"empty", {}, FirmwareFault::NoEndOfFile, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transfer::FirmwareBuffers fw;
        const auto check = transfer::readFirmware(file(c.records), fw);
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(fw.FirmwareLine, c.lastRow);  // a refused file is not sendable by FirmwareLine alone
        EXPECT_EQ(fw.sendable(), c.fault == FirmwareFault::None);
        if (c.row > 0) {
            EXPECT_NE(transfer::refusalText(check).find("row " + std::to_string(c.row)), std::string::npos)
                << transfer::refusalText(check);
        }
    }
}

TEST(FirmwareFile, ReadingStopsAtTheEndOfFileRowAndKeepsRowsAsStored)
{
    auto f = file({kData1, kEof});
    const auto tail = file({kData2, "garbage"});
    f.insert(f.end(), tail.begin(), tail.end());
    transfer::FirmwareBuffers fw;
    ASSERT_TRUE(transfer::readFirmware(f, fw).ok());
    EXPECT_EQ(fw.FirmwareLine, 1);
    const auto r0 = fw.row(0);
    EXPECT_EQ(std::vector<uint8_t>(r0.begin(), r0.end()), row(kData1));
    EXPECT_EQ(fw.FirmwareRow[0], 44);  // 45-byte row: the terminator's column
    EXPECT_TRUE(fw.row(20001).empty());
}

TEST(FirmwareFile, OversizedInputIsRefusedWithoutWritingPastTheBuffers)
{
    transfer::FirmwareBuffers fw;
    std::vector<uint8_t> longRow(60, '0');
    longRow[0] = 0x01;
    longRow[1] = ':';
    auto check = transfer::readFirmware(longRow, fw);
    EXPECT_EQ(check.fault, FirmwareFault::RowTooLong);
    EXPECT_EQ(check.row, 1);
    EXPECT_EQ(fw.FirmwareBuffer[1][0], 0) << "the 52nd byte went into the next row";

    // 17,999 rows can be sent, 18,000 cannot.
    for (const auto& [rows, fault] : {std::pair{17999, FirmwareFault::None}, std::pair{18000, FirmwareFault::RowCount}}) {
        std::vector<std::string> records(static_cast<size_t>(rows - 1), kData1);
        records.push_back(kEof);
        EXPECT_EQ(transfer::readFirmware(file(records), fw).fault, fault) << rows;
    }
    // 20,001 rows fill the buffers exactly: too many to send, but read whole; one row more
    // does not fit.
    std::vector<std::string> full(20000, kData1);
    full.push_back(kEof);
    EXPECT_EQ(transfer::readFirmware(file(full), fw).fault, FirmwareFault::RowCount);
    EXPECT_EQ(fw.FirmwareLine, 20000);
    // The next read clears what that file left in the rows up to 18,000, the last one too.
    ASSERT_TRUE(transfer::readFirmware(file({kData1, kData2, kEof}), fw).ok());
    EXPECT_EQ(fw.FirmwareRow[18000], 0);
    EXPECT_TRUE(std::all_of(fw.FirmwareBuffer[18000].begin(), fw.FirmwareBuffer[18000].begin() + 50,
                            [](uint8_t b) { return b == 0; }));
    std::vector<std::string> many(20002, kData1);
    EXPECT_EQ(transfer::readFirmware(file(many), fw).fault, FirmwareFault::TooManyRows);
}

TEST(FirmwareFile, ReadingProgressRisesInEvenSteps)
{
    std::vector<std::string> records(560, kData1);
    records.push_back(kEof);
    std::vector<int> shown;
    transfer::FirmwareBuffers fw;
    ASSERT_TRUE(transfer::readFirmware(file(records), fw, [&](int p) { shown.push_back(p); }).ok());
    EXPECT_EQ(shown, (std::vector<int>{2, 4}));

    // The largest file that can be sent: 100 % from row 14,000 on, and no step above it.
    records.assign(17998, kData1);
    records.push_back(kEof);
    shown.clear();
    ASSERT_TRUE(transfer::readFirmware(file(records), fw, [&](int p) { shown.push_back(p); }).ok());
    std::vector<int> even;
    for (int p = 2; p <= 100; p += 2)
        even.push_back(p);
    EXPECT_EQ(shown, even);
}

}  // namespace
