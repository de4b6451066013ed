/*
 * Checks the single-bit, nibble and decimal-digit helpers of Module1 with inputs at and beyond
 * their limits, including negative numbers and bit numbers that have no mask.
 */
#include <gtest/gtest.h>

#include "model/module1.h"

namespace {

TEST(Bits, TestSetClearOnTheLowTwelveBits)
{
    struct Case {
        int64_t a;
        int64_t b;
        bool test;
        int64_t set;
        int64_t clear;
    };
    // Setting bit 11 in 4096 gives 6144 and leaves bit 12 alone. For -1 all bits are set, so
    // clearing bit 3 takes away 8 and gives -9.
    constexpr Case kCases[] = {
        {2048, 11, true, 2048, 0},
        {4096, 11, false, 4096 + 2048, 4096},
        {5, 0, true, 5, 4},
        {5, 1, false, 7, 5},
        {5, 2, true, 5, 1},
        {0, 0, false, 1, 0},
        {0xFFFF, 11, true, 0xFFFF, 0xF7FF},
        {-1, 3, true, -1, -9},
        // Bit numbers without a mask test false and change nothing.
        {0xFFF, 12, false, 0xFFF, 0xFFF},
        {0xFFF, -1, false, 0xFFF, 0xFFF},
        {0xFFF, 64, false, 0xFFF, 0xFFF},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " bit " << c.b);
        EXPECT_EQ(Module1::BitTest(c.a, c.b), c.test);
        EXPECT_EQ(Module1::BitSet(c.a, c.b), c.set);
        EXPECT_EQ(Module1::BitClear(c.a, c.b), c.clear);
    }
}

TEST(Bits, NibCapLClearsBitsFourToSeven)
{
    constexpr std::pair<int64_t, int64_t> kCases[] = {{0xFF, 0x0F}, {0x161, 0x101}, {0x65, 0x05}, {0, 0}, {0xF0F0, 0xF000}};
    for (const auto& [a, expected] : kCases)
        EXPECT_EQ(Module1::NibCapL(a), expected) << a;
}

TEST(Bits, BcdConvSplitsIntoThreeDigits)
{
    struct Case {
        int64_t a;
        int64_t h, t, u;
    };
    constexpr Case kCases[] = {{900, 9, 0, 0}, {7, 0, 0, 7}, {64, 0, 6, 4}, {0, 0, 0, 0},
                               {999, 9, 9, 9}, {1000, 0, 0, 0}, {1234, 2, 3, 4}, {-5, 0, 0, 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.a);
        // The digits are left in the shared BcdNum, which the next call overwrites. Only the last
        // three digits remain, without a sign: 1234 gives 2, 3, 4.
        Module1::BcdConv(c.a);
        EXPECT_EQ(Module1::BcdNum[0], c.h);
        EXPECT_EQ(Module1::BcdNum[1], c.t);
        EXPECT_EQ(Module1::BcdNum[2], c.u);
    }
    // INT64_MIN has no positive counterpart in 64 bits, so only the range of the digits is
    // checked.
    Module1::BcdConv(INT64_MIN);
    for (int64_t d : Module1::BcdNum)
        EXPECT_TRUE(d >= 0 && d <= 9);
}

}  // namespace
