// How closely the window's renderer (SdlListRenderer on SDL's software renderer, as on a machine
// without a GPU) matches the software rasteriser on one draw list: the share of pixels whose
// colour lies within a tolerance of the other renderer's pixel there or next to it (the two
// place edges and texel borders up to a pixel apart, and SDL's software renderer samples the
// nearest texel), and the largest difference seen. Used by
// engine/render/tests/sdl_list_renderer_test.cpp and the app's test over the sample's scenes.
#pragma once

#include <string>

#include "engine/render/draw_list.h"

namespace engine::testing {

struct RendererAgreement {
  bool drawn = false;     // the SDL path drew the list
  double within = 0;      // share of pixels with a neighbour whose r, g, b lie within the tolerance
  int largest = 0;        // largest such difference of any pixel
  std::string worst;      // where the largest difference is, and both colours
};

RendererAgreement CompareRenderers(const DrawList& list, int tolerance);

}  // namespace engine::testing
