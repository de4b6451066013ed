/*
 * Checks the layout of the device image held in the Module1 tables. One test compares the size
 * constants with each other and with fixed figures, one writes through block() and reads the same
 * bytes back from the tables, and one shows that addresses outside the image reach no table. The
 * tables are global, so the tests that write to them call reset() first.
 */
#include <gtest/gtest.h>

#include "model/image_snapshot.h"
#include "model/module1.h"

namespace {

TEST(DeviceImage, AreasHoldTheirRecordsAndBlocks)
{
    int records = 0;
    int blocks = 0;
    for (int area = 0; area < Module1::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        // The last index is one below the count: 901 records end at index 900.
        EXPECT_EQ(Module1::kLastRecord[area] + 1, Module1::kRecordCount[area]);
        EXPECT_EQ(Module1::kLastBlock[area] + 1, Module1::blocksPerRecord(area));
        EXPECT_EQ(Module1::record(area, Module1::kLastRecord[area]).size(),
                  static_cast<size_t>(Module1::kRecordSize[area]));
        records += Module1::kRecordCount[area];
        blocks += Module1::kRecordCount[area] * Module1::blocksPerRecord(area);
    }
    EXPECT_EQ(records, Module1::kRecordTotal);
    EXPECT_EQ(blocks, Module1::kBlockTotal);
    EXPECT_EQ(records, 1970);
    // 901 * 3 + 900 * 1 + 64 * 4 + 96 * 2, and 30 for the six small areas, make 4081.
    EXPECT_EQ(blocks, 4081);
    // Records, record size and blocks per record of each area, as the controller has them.
    struct AreaCase {
        int records;
        int size;
        int blocks;
    };
    constexpr AreaCase kAreas[Module1::kAreaCount] = {{901, 192, 3}, {900, 64, 1}, {64, 256, 4}, {96, 128, 2},
                                                      {1, 256, 4},   {4, 256, 4},  {1, 256, 4},  {1, 256, 4},
                                                      {1, 64, 1},    {1, 64, 1}};
    for (int area = 0; area < Module1::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        EXPECT_EQ(Module1::kRecordCount[area], kAreas[area].records);
        EXPECT_EQ(Module1::kRecordSize[area], kAreas[area].size);
        EXPECT_EQ(Module1::blocksPerRecord(area), kAreas[area].blocks);
        // An index equal to the count is the first one past the end.
        EXPECT_TRUE(Module1::record(area, kAreas[area].records).empty());
    }
    EXPECT_EQ(Module1::kBlockTotal * 71, Module1::kDataFileSize);
}

TEST(DeviceImage, BlockAddressesItsRecordBytes)
{
    Module1::reset();
    // A block is 64 bytes, so byte 63 of block 2 is byte 2 * 64 + 63 = 191 of the record.
    Module1::block(Module1::AreaPst, 900, 2)[63] = 0xAB;
    Module1::block(Module1::AreaSys, 3, 1)[0] = 0xCD;
    EXPECT_EQ(Module1::DataPst[900][191], 0xAB);
    EXPECT_EQ(Module1::DataSys[3][64], 0xCD);
    Module1::reset();
    EXPECT_EQ(Module1::DataPst[900][191], 0);
}

TEST(DeviceImage, AddressesOutsideTheImageTouchNoTable)
{
    Module1::reset();
    struct Case {
        int area, index, block;
    };
    constexpr Case kCases[] = {{0, 901, 0}, {0, -1, 0}, {1, 900, 0}, {4, 1, 0}, {10, 0, 0}, {-1, 0, 0},
                               {0, 900, 3}, {8, 0, 1}, {3, 95, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.area << " " << c.index << " " << c.block);
        // The last three cases name a real record but a block it does not have, so for them only
        // block() is checked.
        if (!Module1::isRecord(c.area, c.index)) {
            EXPECT_TRUE(Module1::record(c.area, c.index).empty());
        }
        auto b = Module1::block(c.area, c.index, c.block);
        EXPECT_EQ(b[0], 0);
        b[0] = 0x5A;
        // A second call has to read 0 again: the value just written was not kept.
        EXPECT_EQ(Module1::block(c.area, c.index, c.block)[0], 0);
    }
    model::ImageSnapshot image;
    EXPECT_TRUE(image.record(0, 901).empty());
    EXPECT_TRUE(image.record(11, 0).empty());
    // Equal to a fresh snapshot only if no stray write above landed in a table.
    EXPECT_TRUE(image == model::ImageSnapshot::capture());
}

}  // namespace
