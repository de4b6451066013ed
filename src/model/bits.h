// The bit and digit helpers of Module1 (declared in module1.h) and their mask table.
#pragma once

#include <array>
#include <cstdint>

#include "model/module1.h"

namespace model {

// mask(b) = 2^b for the twelve bit numbers the helpers accept.
constexpr int kMaskBits = 12;
constexpr std::array<int64_t, kMaskBits> kMask = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};

}  // namespace model
