// The one move of drag reordering: a unit from one place to another, the units between
// shifted, checked on the bytes.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "model/move_unit.h"

namespace {

std::vector<Module1::Byte> counting(size_t n)
{
    std::vector<Module1::Byte> v(n);
    std::iota(v.begin(), v.end(), Module1::Byte{0});
    return v;
}

TEST(MoveUnit, MovesWholeUnitsAndLeavesTheRest)
{
    struct Case { int unit; int from; int to; std::vector<int> order; };
    // Five units; `order` names, place by place, the unit found there after the move.
    const Case cases[] = {
        {2, 1, 3, {0, 2, 3, 1, 4}},  // down
        {2, 3, 1, {0, 3, 1, 2, 4}},  // up
        {3, 0, 4, {1, 2, 3, 4, 0}},  // first to last
        {3, 4, 0, {4, 0, 1, 2, 3}},  // last to first
        {1, 2, 3, {0, 1, 3, 2, 4}},  // neighbours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << ": " << c.from << " -> " << c.to);
        auto bytes = counting(static_cast<size_t>(5 * c.unit + 1));  // one byte after the last unit
        EXPECT_TRUE(model::moveUnit(bytes, c.unit, c.from, c.to));
        for (int place = 0; place < 5; ++place)
            for (int k = 0; k < c.unit; ++k)
                EXPECT_EQ(bytes[static_cast<size_t>(place * c.unit + k)], c.order[static_cast<size_t>(place)] * c.unit + k);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.back(), 5 * c.unit);
    }
}

TEST(MoveUnit, RefusesWhatIsNoMoveAndChangesNothing)
{
    struct Case { int unit; int64_t from; int64_t to; };
    const Case cases[] = {{4, 2, 2}, {4, -1, 2}, {4, 2, -1}, {4, 0, 3}, {4, 3, 0}, {4, 0, 65535}, {0, 0, 1}, {-4, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << ": " << c.from << " -> " << c.to);
        auto bytes = counting(11);  // two whole units of 4 and three bytes over
        const auto before = bytes;
        EXPECT_FALSE(model::moveUnit(bytes, c.unit, c.from, c.to));
        EXPECT_EQ(bytes, before);
    }
}

}  // namespace
