// Checks shared by the tests of the pages' form tables (any table whose Rect has x, y, w
// and h in pixels).
#pragma once

#include <gtest/gtest.h>

namespace support {

// `r` lies within `outer`, its edges included.
template <class Rect>
void expectWithin(const Rect& r, const Rect& outer)
{
    EXPECT_GE(r.x, outer.x);
    EXPECT_GE(r.y, outer.y);
    EXPECT_LE(r.x + r.w, outer.x + outer.w);
    EXPECT_LE(r.y + r.h, outer.y + outer.h);
}

}  // namespace support
