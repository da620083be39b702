#pragma once

#include <cstdint>
#include <span>

#include "core/memory.h"

namespace unitsim {

// The picture the unit sends when scanned, from a file: either the raw 98,560
// luminance bytes (280 lines of 352, top line first) or a binary PGM ("P5") of
// 352 x 280 with a maximum value up to 255 (scaled to 0..255). False, leaving
// the memory untouched, for anything else.
bool loadScanPicture(UnitMemory& memory, std::span<const std::uint8_t> content);

}  // namespace unitsim
