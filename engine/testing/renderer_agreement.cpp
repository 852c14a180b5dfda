/*
 * Renders the list twice in memory, without a window, and compares the images pixel by pixel. Each
 * software pixel is held against the 3x3 block of SDL pixels around it and the best match counts.
 * If SDL cannot set up or draw, the result returns early with `drawn` false and a share of 0.
 */
#include "engine/testing/renderer_agreement.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/sdl_list_renderer.h"
#include "engine/render/software_renderer.h"

namespace engine::testing {

RendererAgreement CompareRenderers(const DrawList& list, int tolerance) {
  RendererAgreement out;
  SoftwareRenderer software;
  software.Render(list);
  const int w = list.width(), h = list.height();
  // Declared before the renderer so that it is destroyed after it, as the renderer draws into this
  // surface.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return out;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
  if (!renderer) return out;
  {
    SdlListRenderer sdl(renderer.get());
    out.drawn = sdl.Draw(list, 1.f);
    // SDL queues draw commands; without the flush the surface could be read before they have run.
    SDL_RenderFlush(renderer.get());
  }
  if (!out.drawn) return out;
  std::size_t close = 0;
  const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
  auto sdlAt = [&](int x, int y) {  // y from the top
    // Rows are `pitch` bytes apart, which may be more than w * 4.
    const std::uint8_t* p = rows + static_cast<std::size_t>(y) * surface->pitch + static_cast<std::size_t>(x) * 4;
    return Color32{p[0], p[1], p[2], 255};
  };
  // The largest channel gap: (10,20,30) against (12,20,25) gives 5.
  auto difference = [](Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The software image counts y from the bottom: with h = 100, SDL row 0 is compared with row
      // 99.
      const Color32 a = software.Pixel(x, h - 1 - y);
      // One above the largest possible gap of 255, so the first neighbour replaces it.
      int d = 256;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
            d = std::min(d, difference(a, sdlAt(x + dx, y + dy)));
      if (d <= tolerance) ++close;
      if (d > out.largest) {
        // The SDL colour reported is the one at the same place, not the best neighbour, so the two
        // printed colours may differ by more than `largest`.
        const Color32 b = sdlAt(x, y);
        out.largest = d;
        out.worst = "at " + std::to_string(x) + "," + std::to_string(h - 1 - y) + " software " +
                    std::to_string(a.r) + "," + std::to_string(a.g) + "," + std::to_string(a.b) + " sdl " +
                    std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b);
      }
    }
  // An image without pixels counts as full agreement, which avoids dividing by zero.
  out.within = w > 0 && h > 0 ? static_cast<double>(close) / (static_cast<double>(w) * h) : 1.0;
  return out;
}

}  // namespace engine::testing
