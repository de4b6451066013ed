// A value copy of the ten data areas: staging for a bulk load or a data file, taken over
// by the live image only when complete.
#pragma once

#include <span>

#include "model/module1.h"

namespace model {

struct ImageSnapshot {
    Module1::Table<901, 192> pst{};
    Module1::Table<900, 64> sng{};
    Module1::Table<64, 256> set{};
    Module1::Table<96, 128> sw{};
    std::array<Module1::Byte, 256> pgTtl{};
    Module1::Table<4, 256> sys{};
    std::array<Module1::Byte, 256> devTtl{};
    std::array<Module1::Byte, 256> devInfo{};
    std::array<Module1::Byte, 64> glb{};
    std::array<Module1::Byte, 64> sec{};

    // The live device image as it is now.
    static ImageSnapshot capture();
    // Replaces the live device image with this copy (the title caches are not touched).
    void restore() const;
    // The bytes of one record; an empty span when !Module1::isRecord(area, index).
    std::span<Module1::Byte> record(int area, int index);
    std::span<const Module1::Byte> record(int area, int index) const;

    bool operator==(const ImageSnapshot&) const = default;
};

}  // namespace model
