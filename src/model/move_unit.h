// Drag reordering inside the device image: one unit (a whole record, or a slot inside a
// record) moves from one place to another, the units between shifting one place.
#pragma once

#include <span>

#include "model/module1.h"

namespace model {

// `store` holds store.size() / unitSize units of `unitSize` bytes. Unit `from` moves to
// place `to`: for from < to the units from+1..to each move one place towards the start,
// for from > to the units to..from-1 one place towards the end; units outside the two
// places and bytes after the last whole unit stay. Returns false, and changes nothing,
// when the two are equal, either lies outside the store or unitSize is not positive.
bool moveUnit(std::span<Module1::Byte> store, int unitSize, int64_t from, int64_t to);

// The bytes of a whole record table, in record order (records lie back to back).
template <size_t Records, size_t Size>
std::span<Module1::Byte> tableBytes(std::array<std::array<Module1::Byte, Size>, Records>& table)
{
    static_assert(sizeof(table) == Records * Size, "records are packed");
    return {reinterpret_cast<Module1::Byte*>(table.data()), sizeof(table)};
}

}  // namespace model
