/*
 * Tests how 16-byte titles are stored, decoded, cached and cleaned. Typed text passes through
 * applyTitleRule, which fills the field and returns the trimmed title; ReadTtl fills the title
 * caches from the data tables, while DevTtlRtn reads the table directly. cleanTitles works on a
 * snapshot instead of the tables. Typed characters outside 32..122 become '*', but cleanTitles
 * turns such bytes into spaces. The cache tests share global tables, so their fixture loads the
 * defaults before each test and resets the tables after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "model/titles.h"

namespace {

using Module1::Byte;

// Keeps the padding, so a comparison covers the whole field and not just the title.
std::string bytes(std::span<const Byte> field) { return {field.begin(), field.end()}; }

TEST(TitleRule, StoresSixteenBytesAndReturnsTheTrimmedTitle)
{
    struct Case {
        std::u32string typed;
        const char* stored;
        const char* cached;
    };
    // Leading spaces stay in the field and are trimmed only from the returned title. Each code
    // point takes one byte, so U+1F3B8 gives a single '*', and text past 16 characters is cut.
    const Case kCases[] = {
        {U"", "                ", ""},
        {U"abc", "abc             ", "abc"},
        {U"  ab", "  ab            ", "ab"},
        {U"a~b", "a*b             ", "a*b"},
        {U"z{", "z*              ", "z*"},
        {U" ", "                ", ""},
        {std::u32string(1, char32_t(31)) + U"x", "*x              ", "*x"},
        {U"\u00e9t\u00e9", "*t*             ", "*t*"},
        {U"\u0416\U0001F3B8", "**              ", "**"},
        {U"0123456789ABCDEFGHIJ", "0123456789ABCDEF", "0123456789ABCDEF"},
        {U"Exactly16chars!!", "Exactly16chars!!", "Exactly16chars!!"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        std::array<Byte, 16> field;
        // No expected title contains this value, so a byte the rule fails to write shows up below.
        field.fill(0xEE);
        EXPECT_EQ(model::applyTitleRule(std::u32string_view(c.typed), field), c.cached);
        EXPECT_EQ(bytes(field), c.stored);
    }
}

TEST(TitleRule, KeepsCodes32To122Only)
{
    struct Case {
        char32_t typed;
        Byte stored;
    };
    // The limits and their neighbours: 32 and 122 stay, 31 and 123 become 42, the code of '*'.
    constexpr Case kCases[] = {{0, 42},   {31, 42},  {32, 32},  {33, 33},    {122, 122},
                               {123, 42}, {126, 42}, {127, 42}, {0xE9, 42}, {0x10FFFF, 42}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.typed));
        EXPECT_EQ(model::storedTitleChar(c.typed), c.stored);
    }
}

TEST(TitleRule, Latin1TextFollowsTheSameRule)
{
    std::array<Byte, 16> field{};
    // Here each byte is one character: 0xE9 is 233, above 122, and is stored as '*'.
    EXPECT_EQ(model::applyTitleRule(std::string_view("Caf\xe9 Bar"), field), "Caf* Bar");
    EXPECT_EQ(bytes(field), "Caf* Bar        ");
}

TEST(TitleDecode, KeepsControlBytesButTrimsWhiteSpace)
{
    const std::array<Byte, 16> withZero = {'A', 0, 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    // The length is given because the zero byte would otherwise end the string after 'A'.
    EXPECT_EQ(model::decodeTitle(withZero), std::string("A\0B", 3));
    const std::array<Byte, 16> spaced = {' ', '\t', 'x', ' ', 'y', '\r', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0xFF};
    // 0xFF is not white space, so trimming from the right stops at it, and the '\r' and nine
    // spaces before it stay.
    EXPECT_EQ(model::decodeTitle(spaced), "x y\r" + std::string(9, ' ') + "\xff");
    const std::array<Byte, 16> blank = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '\n', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(model::decodeTitle(blank), "");
}

class TitleCaches : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from empty tables, whatever an earlier test left in them.
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
    }
    void TearDown() override { Module1::reset(); }
};

TEST_F(TitleCaches, ReadTtlFillsEveryCacheTrimmed)
{
    (void)model::applyTitleRule(std::u32string_view(U"  Last Switch "), std::span<Byte>(Module1::DataSw[95]).subspan(112, 16));
    (void)model::applyTitleRule(std::u32string_view(U"Sw13"), std::span<Byte>(Module1::DataSw[12]).subspan(112, 16));
    (void)model::applyTitleRule(std::u32string_view(U" Hidden Pg "), std::span<Byte>(Module1::DataPgTtl).subspan(16 * 15, 16));
    (void)model::applyTitleRule(std::u32string_view(U"Last Unit"), std::span<Byte>(Module1::DataDevTtl).subspan(16 * 15, 16));
    // Byte 2 of a device's 16-byte entry decides its offset: 50 = 16 * 3 + 2 belongs to device
    // index 3.
    Module1::DataDevInfo[50] = 0;
    Module1::DataDevInfo[16 * 15 + 2] = 0;  // device 16 counts from 0, its neighbour from 1
    Module1::DevOffSet.fill(1);             // as an earlier rebuild of the default image left it
    model::ReadTtl();
    EXPECT_EQ(Module1::TtlPst[0], "Preset.001");
    EXPECT_EQ(Module1::TtlPst[900], "Global.Pst");
    EXPECT_EQ(Module1::TtlSng[899], "Song.900");
    EXPECT_EQ(Module1::TtlSet[63], "Setlist.64");
    // Switches are cached by pages of 12: 95 = 7 * 12 + 11.
    EXPECT_EQ(Module1::TtlSw[7][11], "Last Switch");
    EXPECT_EQ(Module1::TtlSw[1][0], "Sw13");
    EXPECT_EQ(Module1::TtlSw[0][6], "PG+/Store");
    EXPECT_EQ(Module1::TtlPg[7], "Page.8");
    // The default page number is a single character, and ':' is the one after '9' in ASCII.
    EXPECT_EQ(Module1::TtlPg[9], "Page.:");
    EXPECT_EQ(Module1::TtlPg[15], "Hidden Pg");
    EXPECT_EQ(Module1::TtlDev[14], "Device.15");
    EXPECT_EQ(Module1::TtlDev[15], "Last Unit");
    EXPECT_EQ(Module1::DevOffSet[3], 0);
    EXPECT_EQ(Module1::DevOffSet[2], 1);
    EXPECT_EQ(Module1::DevOffSet[14], 1);
    EXPECT_EQ(Module1::DevOffSet[15], 0);
}

TEST_F(TitleCaches, DevTtlRtnReadsTheTableAndIsBounded)
{
    (void)model::applyTitleRule(std::u32string_view(U" Synth "), std::span<Byte>(Module1::DataDevTtl).subspan(16 * 4, 16));
    EXPECT_EQ(Module1::DevTtlRtn(4), "Synth");  // the table, not the cache
    EXPECT_EQ(Module1::DevTtlRtn(0), "Device.01");
    EXPECT_EQ(Module1::DevTtlRtn(15), "Device.16");
    // The low 32 bits of 1 << 40 and of INT64_MIN are zero, so an index narrowed to int before the
    // range check would return "Device.01".
    for (int64_t n : {int64_t{-1}, int64_t{16}, int64_t{1} << 40, INT64_MIN})
        EXPECT_EQ(Module1::DevTtlRtn(n), "") << n;
}

TEST_F(TitleCaches, CleaningForADataFileTouchesOnlyTitleBytes)
{
    model::ImageSnapshot image = model::ImageSnapshot::capture();
    // A preset title fills bytes 176 to 191; both ends get a code outside 32..122.
    image.pst[4][176] = 0;
    image.pst[4][191] = 123;
    image.pst[4][175] = 0;       // a MIDI byte, not a title
    // 31 is just below the lowest code kept, and byte 48 is the first of a song title.
    image.sng[10][48] = 31;
    image.sng[10][47] = 200;     // reserved byte
    image.set[2][255] = 255;
    image.sw[95][112] = 127;
    // Byte 111 lies just before the switch title and keeps its value.
    image.sw[95][111] = 250;
    image.pgTtl[200] = 1;
    image.devTtl[0] = 0x80;
    // 122 is the highest code kept.
    image.devTtl[17] = 122;
    model::cleanTitles(image);
    EXPECT_EQ(image.pst[4][176], 32);
    EXPECT_EQ(image.pst[4][191], 32);
    EXPECT_EQ(image.pst[4][175], 0);
    EXPECT_EQ(image.sng[10][48], 32);
    EXPECT_EQ(image.sng[10][47], 200);
    EXPECT_EQ(image.set[2][255], 32);
    EXPECT_EQ(image.sw[95][112], 32);
    EXPECT_EQ(image.sw[95][111], 250);
    EXPECT_EQ(image.pgTtl[200], 32);
    EXPECT_EQ(image.devTtl[0], 32);
    EXPECT_EQ(image.devTtl[17], 122);
    // The factory titles are all within 32..122 and survive unchanged.
    model::ImageSnapshot factory = model::factoryImage();
    // Copied before the call because cleanTitles changes its argument.
    const model::ImageSnapshot before = factory;
    model::cleanTitles(factory);
    EXPECT_TRUE(factory == before);
}

}  // namespace
