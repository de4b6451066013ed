// Moving one unit of a record store.
#include "model/move_unit.h"

#include <algorithm>

namespace model {

bool moveUnit(std::span<Module1::Byte> store, int unitSize, int64_t from, int64_t to)
{
    if (unitSize <= 0)
        return false;
    const auto units = static_cast<int64_t>(store.size() / static_cast<size_t>(unitSize));
    if (from == to || from < 0 || to < 0 || from >= units || to >= units)
        return false;
    const auto size = static_cast<size_t>(unitSize);
    const auto low = static_cast<size_t>(std::min(from, to));
    const auto high = static_cast<size_t>(std::max(from, to));
    const auto first = store.begin() + static_cast<std::ptrdiff_t>(low * size);
    const auto last = store.begin() + static_cast<std::ptrdiff_t>((high + 1) * size);
    if (from < to)
        std::rotate(first, first + static_cast<std::ptrdiff_t>(size), last);  // the unit goes down to `to`
    else
        std::rotate(first, last - static_cast<std::ptrdiff_t>(size), last);   // the unit goes up to `to`
    return true;
}

}  // namespace model
