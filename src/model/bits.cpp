// Bit operations on the low twelve bits of a value and the three-digit split.
#include "model/bits.h"

#include <cstdlib>

namespace Module1 {

bool BitTest(int64_t a, int64_t b)
{
    if (b < 0 || b >= model::kMaskBits)
        return false;
    const int64_t mask = model::kMask[static_cast<size_t>(b)];
    return (a & mask) == mask;
}

int64_t BitSet(int64_t a, int64_t b)
{
    if (b < 0 || b >= model::kMaskBits || BitTest(a, b))
        return a;
    return a + model::kMask[static_cast<size_t>(b)];
}

int64_t BitClear(int64_t a, int64_t b)
{
    if (!BitTest(a, b))
        return a;
    return a - model::kMask[static_cast<size_t>(b)];
}

int64_t NibCapL(int64_t a)
{
    for (int b = 4; b <= 7; ++b)
        a = BitClear(a, b);
    return a;
}

void BcdConv(int64_t a)
{
    // Keep every element one digit even for a number no caller passes.
    int64_t n = a % 1000;
    if (n < 0)
        n = -n;
    BcdNum[0] = n / 100;
    BcdNum[1] = (n % 100) / 10;
    BcdNum[2] = n % 10;
}

}  // namespace Module1
