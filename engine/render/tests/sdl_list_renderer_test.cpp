/*
 * Checks SdlListRenderer in two ways. The first test fills a list per case and hands it to
 * CompareRenderers, which draws it for comparison and reports how closely the results agree. The
 * fixture tests draw into an 8 x 8 SDL surface instead, and read single pixels back to see whether
 * a changed texture is picked up and whether a list with masks is turned down.
 */
#include "engine/render/sdl_list_renderer.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/renderer_agreement.h"

namespace engine {
namespace {

// A texture with smooth colour ramps, a soft-edged disc of alpha and clear corners.
std::shared_ptr<Texture> Disc(int side, FilterMode filter) {
  // Pixels are pushed from the top row down, the order Texture stores them in, so the blue ramp
  // grows towards the bottom of the image.
  std::vector<std::uint32_t> pixels;
  const float r = side / 2.f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      // Alpha falls from 1 to 0 over the outer 4 pixels. With side 64, r is 32, so a pixel centre
      // at distance 30 gets (32 - 30) / 4 = 0.5.
      const float a = d < r - 4 ? 1.f : (d > r ? 0.f : (r - d) / 4.f);
      pixels.push_back(PackRGBA({static_cast<std::uint8_t>(x * 255 / side), 180,
                                 static_cast<std::uint8_t>(y * 255 / side), static_cast<std::uint8_t>(a * 255)}));
    }
  auto t = std::make_shared<Texture>(side, side, std::move(pixels));
  t->filterMode = filter;
  return t;
}

DrawItem Sprite(Vector2 centre, float size, float degrees, std::shared_ptr<const Texture> texture, Color tint) {
  DrawItem item;
  // Both are already scaled by half the size, so the corners need only sums. At 0 degrees and size
  // 64, c is 32 and s is 0, which puts corner 0 at centre - (32, 32).
  const float c = std::cos(degrees * 3.14159265f / 180.f) * size / 2, s = std::sin(degrees * 3.14159265f / 180.f) * size / 2;
  // Corners run bottom-left, bottom-right, top-right, top-left before turning. The texture is
  // pinned to them in that order, so swapping two would twist or mirror the image.
  item.corners = {{{centre.x - c + s, centre.y - s - c},
                   {centre.x + c + s, centre.y + s - c},
                   {centre.x + c - s, centre.y + s + c},
                   {centre.x - c - s, centre.y - s + c}}};
  item.texture = std::move(texture);
  item.color = tint;
  return item;
}

struct ListCase {
  const char* name;
  std::function<void(DrawList&)> fill;
};

TEST(SdlListRenderer, DrawsListsAsTheSoftwareRasteriserDoes) {
  const auto smooth = Disc(64, FilterMode::Bilinear);
  const auto blocky = Disc(16, FilterMode::Point);
  const std::vector<ListCase> cases = {
      {"solid and translucent quads",
       [](DrawList& l) {
         l.Add(DrawItem::Rectangle({10, 10, 100, 60}, Color(0.2f, 0.6f, 0.9f, 1.f)));
         l.Add(DrawItem::Rectangle({50, 30, 100, 100}, Color(1.f, 0.2f, 0.1f, 0.5f)));
       }},
      {"sprite at its own size", [&](DrawList& l) { l.Add(Sprite({80, 80}, 64, 0, smooth, Color::white())); }},
      {"sprites turned, scaled and tinted",
       [&](DrawList& l) {
         l.Add(Sprite({60, 70}, 90, 30, smooth, Color::white()));
         l.Add(Sprite({120, 100}, 50, 200, smooth, Color(1.f, 0.5f, 0.5f, 0.7f)));
       }},
      {"nearest filter at twice its size", [&](DrawList& l) { l.Add(Sprite({80, 80}, 32, 0, blocky, Color::white())); }},
      {"clip rect",
       [&](DrawList& l) {
         DrawItem item = Sprite({80, 80}, 120, 10, smooth, Color::white());
         item.clip = Rect{40, 50, 60, 40};
         l.Add(item);
         // Has no clip and lies wholly outside the previous item's clip, so it vanishes if that
         // clip is still in force when it is drawn.
         l.Add(DrawItem::Rectangle({0, 0, 30, 30}, Color(0.f, 1.f, 0.f, 1.f)));
       }},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.Reset(160, 160, Color(0.1f, 0.1f, 0.15f, 1.f));
    c.fill(list);
    const testing::RendererAgreement agreement = testing::CompareRenderers(list, 24);
    // A failed draw ends the whole test, later cases included, while a poor match below lets the
    // remaining cases run.
    ASSERT_TRUE(agreement.drawn);
    EXPECT_GE(agreement.within, 0.99) << "largest difference " << agreement.largest << " " << agreement.worst;
  }
}

// One SDL software renderer on a small surface, read back as packed RGBA (top row first).
class SdlListRendererOnSurface : public ::testing::Test {
 protected:
  SdlListRendererOnSurface()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SdlListRendererOnSurface() override {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Color32 At(int x, int y) const {
    // SDL may hold back queued draw commands. Without the flush the surface could still show the
    // pixels from before the last draw.
    SDL_RenderFlush(renderer);
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes. RGBA32 means the
    // bytes lie in R, G, B, A order on either endianness.
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Must stay declared before renderer: members are initialised in this order and the renderer is
  // created from the surface.
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

TEST_F(SdlListRendererOnSurface, ChangedPixelsOfAKeptTextureAreDrawnAgain) {
  auto texture = Texture::Solid(1, 1, {255, 0, 0, 255});
  DrawList list;
  list.Reset(8, 8, Color::black());
  list.Add(DrawItem::Rectangle({0, 0, 8, 8}, Color::white(), texture));
  SdlListRenderer sdl(renderer);
  ASSERT_TRUE(sdl.Draw(list, 1.f));
  EXPECT_EQ(At(4, 4).r, 255);
  // The same texture object and the same SdlListRenderer are used for both draws. A fresh renderer
  // would have no earlier copy of the texture, and the test would prove nothing.
  texture->SetPixel(0, 0, {0, 0, 255, 255});
  ASSERT_TRUE(sdl.Draw(list, 1.f));
  EXPECT_EQ(At(4, 4).r, 0);
  EXPECT_EQ(At(4, 4).b, 255);
}

TEST_F(SdlListRendererOnSurface, ListsWithMasksAreRefused) {
  DrawList list;
  list.Reset(8, 8, Color::black());
  DrawItem masked = DrawItem::Rectangle({0, 0, 8, 8}, Color::white(), Texture::Solid(1, 1, {255, 255, 255, 255}));
  // One item with a mask mode is enough for Draw to return false, even though the list has no item
  // that writes a mask.
  masked.mask = MaskMode::VisibleInside;
  list.Add(masked);
  SdlListRenderer sdl(renderer);
  EXPECT_FALSE(sdl.Draw(list, 1.f));
}

}  // namespace
}  // namespace engine
