// The start of most page tests: the image emptied, then filled with the factory records,
// and the titles caches read from it.
#pragma once

#include "model/defaults.h"
#include "model/module1.h"
#include "model/titles.h"

namespace support {

inline void freshFactoryImage()
{
    Module1::reset();
    model::DataDefault();
    model::ReadTtl();
}

}  // namespace support
