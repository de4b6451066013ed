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
        {"no start code", {kData1, ";100110002146017E17C20001FF5F16002148011928", kEof}, FirmwareFault::StartCode, 2, -1},
        {"byte count", {":11010000214601360121470136007EFE09D219013F", kEof}, FirmwareFault::ByteCount, 1, -1},
        {"odd length", {":10010000214601360121470136007EFE09D21901400", kEof}, FirmwareFault::ByteCount, 1, -1},
        {"record type", {":10010009214601360121470136007EFE09D2190137", kEof}, FirmwareFault::RecordType, 1, -1},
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

    // 17,999 rows can be sent, 18,000 cannot.
    for (const auto& [rows, fault] : {std::pair{17999, FirmwareFault::None}, std::pair{18000, FirmwareFault::RowCount}}) {
        std::vector<std::string> records(static_cast<size_t>(rows - 1), kData1);
        records.push_back(kEof);
        EXPECT_EQ(transfer::readFirmware(file(records), fw).fault, fault) << rows;
    }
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
}

}  // namespace
