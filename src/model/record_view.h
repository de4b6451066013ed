// A fixed-size view of the bytes of a field inside a record: works on a table row
// (std::array), a span or a const one, and keeps the constness of what it is given.
#pragma once

#include <cstddef>
#include <span>

namespace model {

template <size_t N, class Rec>
constexpr auto bytesAt(Rec&& rec, int offset)
{
    return std::span(rec).subspan(static_cast<size_t>(offset)).template first<N>();
}

}  // namespace model
