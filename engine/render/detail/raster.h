// Quad rasteriser of the software renderer: scan-converts one draw item into a packed RGBA
// frame (top row first) with pixel-centre coverage, clip rect, mask test and "source over"
// blending, or marks the mask buffer for WriteMask items. Spans are filled by templated loops,
// one per sampling and mask mode. Shown by tests/software_renderer_test.cpp.
#pragma once

#include <cstdint>

#include "engine/render/fwd.h"

namespace engine::detail {

struct RasterTarget {
  std::uint32_t* pixels = nullptr;  // width * height, top row first
  std::uint8_t* mask = nullptr;     // width * height, 1 where a mask covers; may be null
  int width = 0;
  int height = 0;
};

// Draws the item (WriteMask items mark `mask` instead).
void RasterItem(const DrawItem& item, const RasterTarget& target);

}  // namespace engine::detail
