// The data file writer and reader: layout, round trip, rejected files, corrections and
// the version test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "files/data_file.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"

namespace {

using files::Byte;
using Module1::BufferIn;
using Module1::BufferOut;

// The live image as a heap copy (a snapshot is 261 KB).
std::unique_ptr<model::ImageSnapshot> captured()
{
    return std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
}

// Every area 0, BufferIn kept.
void clearImage()
{
    // Used between saveToBufferIn and FileArrange: with the live image zeroed, whatever it holds
    // afterwards was read from BufferIn.
    std::make_unique<model::ImageSnapshot>()->restore();
}

// Every byte of the image different from its neighbours, all 256 values in use.
void fillPattern()
{
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int r = 0; r < Module1::kRecordCount[area]; ++r) {
            // Byte i holds area * 31 + r * 7 + i, cut to 8 bits: area 1, record 2, byte 5 gives 31
            // + 14 + 5 = 50. The steps of 7 and 31 shift the run between records and areas, so a
            // block copied from a neighbour shows.
            auto rec = Module1::record(area, r);
            for (std::size_t i = 0; i < rec.size(); ++i)
                rec[i] = static_cast<Byte>(area * 31 + r * 7 + i);
        }
}

// Runs the writer and the reader directly on the Module1 buffers, without dialogs or disk,
// starting from the factory image at version 3.71.
class FilesDataFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
    }
    void TearDown() override { Module1::reset(); }

    // The file image of the live image, put into BufferIn as OPEN would.
    static void saveToBufferIn()
    {
        files::FileMake();
        BufferIn = BufferOut;
    }
    // Gives write access to one byte of a chunk in BufferIn, with byte running from 0, the start
    // byte, to 70, the end byte. For (1, 300, 0, 1) that is 71 * (2703 + 300) + 1 = 213214, as
    // area 0 takes the first 2703 chunks.
    static Byte& inAt(int area, int record, int block, int byte)
    {
        return BufferIn[static_cast<std::size_t>(files::chunkPosition(area, record, block) + byte)];
    }
    // Kept over several FileArrange calls, since the reader writes it only when it refuses a file.
    std::string m_error;
};

TEST_F(FilesDataFileTest, FactoryImageRoundTrips)
{
    saveToBufferIn();
    // Taken after the save, because FileMake also puts the version stamp into the live image; an
    // earlier snapshot would differ from the file in those two bytes.
    const auto saved = captured();
    clearImage();
    files::FileArrange(m_error);
    EXPECT_EQ(Module1::ChkBitError, files::kReadGood);
    EXPECT_TRUE(m_error.empty());
    // The one change: a switch keeps one LED colour, so Bank- and Bank+ (addresses 8 and 9,
    // Purple in both halves) lose the Hold-half colour.
    for (int address : {8, 9}) {
        // Checks that the factory data really has a colour in both halves, so the correction has
        // something to do.
        EXPECT_NE(saved->sw[address][3], 0);
        EXPECT_NE(saved->sw[address][59], 0);
        saved->sw[address][59] = 0;
    }
    EXPECT_TRUE(*captured() == *saved);
}

TEST_F(FilesDataFileTest, ChunksStandWhereTheLayoutPutsThem)
{
    fillPattern();
    // Start and end values may occur as data. They are written unchanged and unescaped, because a
    // chunk is found by its position and not by searching for these bytes.
    Module1::DataPst[1][0] = files::kStartByte;   // data bytes equal to start and end bytes
    Module1::DataPst[1][63] = files::kEndByte;
    Module1::DataSec[16] = 2;                     // an older stamp is replaced
    Module1::DataSec[17] = 50;
    files::FileMake();
    EXPECT_EQ(BufferOut.size(), 289751u);
    EXPECT_EQ(Module1::DataSec[16], 3);
    EXPECT_EQ(Module1::DataSec[17], 71);
    EXPECT_EQ(BufferOut[289702], 3);
    EXPECT_EQ(BufferOut[289703], 71);

    // Every chunk n at 71n, header and data as in the image.
    int n = 0;
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int r = 0; r < Module1::kRecordCount[area]; ++r)
            for (int b = 0; b < Module1::blocksPerRecord(area); ++b, ++n) {
                // A chunk is 71 bytes: start byte, command byte, area, record high and low byte,
                // block, 64 data bytes and the end byte. The counter n runs on across records and
                // areas, so the file has no gaps.
                const Byte* c = BufferOut.data() + 71 * n;
                ASSERT_EQ(files::chunkPosition(area, r, b), 71 * n);
                const bool header = c[0] == 0xF5 && c[1] == 0x09 && c[2] == area &&
                                    c[3] == r / 256 && c[4] == r % 256 && c[5] == b && c[70] == 0xF7;
                ASSERT_TRUE(header) << area << ' ' << r << ' ' << b;
                ASSERT_TRUE(std::equal(c + 6, c + 70, Module1::record(area, r).data() + 64 * b))
                    << area << ' ' << r << ' ' << b;
            }
    EXPECT_EQ(n, 4081);
    EXPECT_EQ(71 * n, 289751);

    struct Place { int area, record, block, position, high, low; };
    // Positions worked out by hand, to hold chunkPosition against something other than the loop
    // above. Record 900 of area 0 follows 900 records of 3 blocks, so it starts at 71 * 2700 =
    // 191700, and 900 = 3 * 256 + 132 gives its high and low byte.
    const Place places[] = {
        {0, 1, 0, 213, 0, 1},         {0, 900, 0, 191700, 3, 132}, {0, 900, 1, 191771, 3, 132},
        {0, 900, 2, 191842, 3, 132},  {1, 0, 0, 191913, 0, 0},     {1, 256, 0, 210089, 1, 0},
        {1, 899, 0, 255742, 3, 131},  {2, 63, 3, 273918, 0, 63},   {5, 3, 3, 288970, 0, 3},
        {9, 0, 0, 289680, 0, 0},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.position);
        EXPECT_EQ(files::chunkPosition(p.area, p.record, p.block), p.position);
        EXPECT_EQ(BufferOut[static_cast<std::size_t>(p.position) + 3], p.high);
        EXPECT_EQ(BufferOut[static_cast<std::size_t>(p.position) + 4], p.low);
    }
    // The chunk at 213 is block 0 of preset 1, so its data runs from 213 + 6 to 213 + 69, where
    // the two marker values set above must reappear.
    EXPECT_EQ(BufferOut[213 + 6], 0xF5);
    EXPECT_EQ(BufferOut[213 + 69], 0xF7);
    EXPECT_EQ(BufferOut[289750], 0xF7);

    // A second save of the same image gives the same file, and so does a snapshot.
    const auto first = std::make_unique<files::FileImage>(BufferOut);
    files::FileMake();
    EXPECT_TRUE(*first == BufferOut);
    const auto fromSnapshot = std::make_unique<files::FileImage>();
    // Encodes from a snapshot instead of the live image. The snapshot is taken after FileMake and
    // so already carries the 3.71 stamp.
    files::encodeImage(*captured(), *fromSnapshot);
    EXPECT_TRUE(*first == *fromSnapshot);
}

TEST_F(FilesDataFileTest, BadChunkRefusesTheWholeFile)
{
    struct Case { const char* what; int area, record, block, byte, value; const char* text; };
    // byte is the index inside the chunk: 0 start, 1 command, 2 area, 3 and 4 record, 5 block, 70
    // end. The text names the place being read: with 18 as the record low byte at 3 17 1, it still
    // says 3 17 1.
    const Case cases[] = {
        {"first byte", 0, 0, 0, 0, 0x00, "Invalid Header !!!  0 0 0"},
        {"command byte in the middle", 1, 300, 0, 1, 0x08, "Invalid Header !!!  1 300 0"},
        {"record high byte 0 for record 300", 0, 300, 0, 3, 0, "Invalid Header !!!  0 300 0"},
        {"record low byte", 3, 17, 1, 4, 18, "Invalid Header !!!  3 17 1"},
        {"area byte", 5, 2, 1, 2, 4, "Invalid Header !!!  5 2 1"},
        {"block byte of the global preset", 0, 900, 2, 5, 1, "Invalid Header !!!  0 900 2"},
        {"end byte of the last chunk", 9, 0, 0, 70, 0xF5, "Invalid Header !!!  9 0 0"},
        {"end byte of a device info chunk", 7, 0, 3, 70, 0x00, "Invalid Header !!!  7 0 3"},
    };
    saveToBufferIn();
    const auto good = std::make_unique<files::FileImage>(BufferIn);
    // The live image now differs from the good file, so even a few chunks taken over before the
    // bad one was met would be noticed.
    fillPattern();
    const auto before = captured();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BufferIn = *good;
        inAt(c.area, c.record, c.block, c.byte) = static_cast<Byte>(c.value);
        m_error = "older text";
        files::FileArrange(m_error);
        EXPECT_EQ(Module1::ChkBitError, files::kReadBad);
        EXPECT_EQ(m_error, c.text);
        EXPECT_TRUE(*captured() == *before);
    }

    SCOPED_TRACE("all zeros, and two songs in swapped places");
    BufferIn.fill(0);
    files::FileArrange(m_error);
    EXPECT_EQ(m_error, "Invalid Header !!!  0 0 0");
    BufferIn = *good;
    // Both chunks are well formed, but the place of song 5 now holds one that says 6. Order is
    // part of the format, so the file is refused at the first of the two.
    std::swap_ranges(&inAt(1, 5, 0, 0), &inAt(1, 5, 0, 0) + 71, &inAt(1, 6, 0, 0));
    files::FileArrange(m_error);
    EXPECT_EQ(m_error, "Invalid Header !!!  1 5 0");
    EXPECT_TRUE(*captured() == *before);

    SCOPED_TRACE("an accepted file keeps the older text");
    BufferIn = *good;
    files::FileArrange(m_error);
    EXPECT_EQ(Module1::ChkBitError, files::kReadGood);
    // The text alone does not show whether a read succeeded; ChkBitError does.
    EXPECT_EQ(m_error, "Invalid Header !!!  1 5 0");
}

TEST_F(FilesDataFileTest, ShortOrLongInputToTheDecoder)
{
    saveToBufferIn();
    const auto staging = std::make_unique<model::ImageSnapshot>();
    const std::span<const Byte> whole(BufferIn);
    // Without its final byte the last chunk is incomplete and is reported like a bad one. With 100
    // bytes, chunk 0 is whole (0 to 70) and the next, block 1 of the same record, is cut off.
    EXPECT_EQ(files::decodeImage(whole.first(289750), *staging), (files::BadChunk{9, 0, 0}));
    EXPECT_EQ(files::decodeImage(whole.first(100), *staging), (files::BadChunk{0, 0, 1}));
    EXPECT_EQ(files::decodeImage({}, *staging), (files::BadChunk{0, 0, 0}));
    std::vector<Byte> longer(whole.begin(), whole.end());
    longer.push_back(0);
    // The decoder ignores what follows the last chunk. A file that is too long is refused earlier,
    // by the length check in OPEN.
    EXPECT_EQ(files::decodeImage(longer, *staging), std::nullopt);
}

TEST_F(FilesDataFileTest, ReaderCleansTitlesSysExAndDoubleLeds)
{
    struct Title { int area, record, offset; };   // first byte of a title field
    const Title titles[] = {
        {0, 0, 176}, {0, 900, 176}, {1, 899, 48}, {2, 63, 240}, {3, 95, 112},
        {4, 0, 0},   {4, 0, 240},   {6, 0, 0},    {6, 0, 240},
    };
    // Sixteen bytes fill a title field, with the limits tested in both halves. Values from 32 to
    // 122 stay and others become a space: 122 is kept while 123 and 31 turn into 32.
    const Byte raw[] = {0, 31, 32, 122, 123, 127, 200, 'A', 0, 31, 32, 122, 123, 127, 200, 'z'};
    const Byte clean[] = {32, 32, 32, 122, 32, 32, 32, 'A', 32, 32, 32, 122, 32, 32, 32, 'z'};
    for (const Title& t : titles)
        std::copy(std::begin(raw), std::end(raw), Module1::record(t.area, t.record).data() + t.offset);
    Module1::DataPst[7][56] = 200;  // a routing grid byte and a song slot are no titles
    Module1::DataSng[3][0] = 0;
    // SysEx bytes are cleaned by another rule: up to 128 they stay, above that they become 128.
    // The seven values fill bytes 249 to 255.
    const Byte sysRaw[] = {0, 127, 128, 129, 0xF0, 0xF7, 255};
    const Byte sysClean[] = {0, 127, 128, 128, 128, 128, 128};
    std::copy(std::begin(sysRaw), std::end(sysRaw), Module1::DataSys[3].data() + 249);
    struct Led { int normal, hold, heldAfter; };
    // The hold colour in byte 59 is cleared only when byte 3 holds a colour too: {2, 1} ends as 2
    // and 0, while {0, 3} keeps its 3.
    const Led leds[] = {{2, 1, 0}, {0, 3, 3}, {1, 0, 0}, {0, 0, 0}, {255, 255, 0}};
    for (std::size_t i = 0; i < std::size(leds); ++i) {
        Module1::DataSw[20 + i][3] = static_cast<Byte>(leds[i].normal);
        Module1::DataSw[20 + i][59] = static_cast<Byte>(leds[i].hold);
    }
    // The writer copies the bytes as they are, so the raw values reach BufferIn and the cleaning
    // seen below is the reader's work.
    saveToBufferIn();
    clearImage();
    files::FileArrange(m_error);
    ASSERT_EQ(Module1::ChkBitError, files::kReadGood);

    for (const Title& t : titles) {
        SCOPED_TRACE(testing::Message() << t.area << ' ' << t.record << ' ' << t.offset);
        const Byte* field = Module1::record(t.area, t.record).data() + t.offset;
        EXPECT_TRUE(std::equal(std::begin(clean), std::end(clean), field));
    }
    EXPECT_EQ(Module1::DataPst[7][56], 200);
    EXPECT_EQ(Module1::DataSng[3][0], 0);
    EXPECT_TRUE(std::equal(std::begin(sysClean), std::end(sysClean), Module1::DataSys[3].data() + 249));
    for (std::size_t i = 0; i < std::size(leds); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Module1::DataSw[20 + i][3], leds[i].normal);
        EXPECT_EQ(Module1::DataSw[20 + i][59], leds[i].heldAfter);
    }
}

TEST_F(FilesDataFileTest, OlderMajorNumberMarksTheFile)
{
    struct Case { int major, minor; int64_t result; };
    // Only the major number counts: below 3 the result is 2, whatever the minor number, and 3.0 is
    // as current as 3.71. Higher numbers such as 4.0 are accepted without a mark.
    const Case cases[] = {{2, 50, 2}, {0, 0, 2}, {3, 0, 0}, {3, 71, 0}, {4, 0, 0}, {255, 255, 0}};
    saveToBufferIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << '.' << c.minor);
        BufferIn[289702] = static_cast<Byte>(c.major);
        BufferIn[289703] = static_cast<Byte>(c.minor);
        // Filled with a value that no case uses as a stamp, so the numbers checked below must have
        // come from the file.
        Module1::DataSec.fill(0xAA);
        files::FileArrange(m_error);
        EXPECT_EQ(Module1::ChkBitError, c.result);
        // The image is taken over in either case, stamp as in the file.
        EXPECT_EQ(Module1::DataSec[16], c.major);
        EXPECT_EQ(Module1::DataSec[17], c.minor);
    }
}

}  // namespace
