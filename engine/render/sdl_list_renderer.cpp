/*
 * Replays a DrawList through SDL in list order, flipping y because the list counts up from the
 * bottom and SDL down from the top. Draw fetches each SDL texture through TextureFor, whose cache
 * follows the source by weak reference, and ends by dropping entries whose source has died. A
 * false return can come midway through a frame, so the caller has to redraw the whole picture
 * another way.
 */
#include "engine/render/sdl_list_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping first keeps out-of-range tints from wrapping in the byte: 1.2 gives 255, and 0.5 gives
// 128.
Uint8 ToByte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); }

}  // namespace

SdlListRenderer::~SdlListRenderer() {
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

bool SdlListRenderer::NeedsMasks(const DrawList& list) {
  return std::any_of(list.items().begin(), list.items().end(),
                     [](const DrawItem& item) { return item.mask != MaskMode::None; });
}

SDL_Texture* SdlListRenderer::TextureFor(const std::shared_ptr<const Texture>& texture) {
  auto it = textures_.find(texture.get());
  // The key is a bare address, which a new texture may reuse after the old one is freed. The
  // expired weak reference exposes that, so the stale image is not drawn for the newcomer.
  if (it != textures_.end() && it->second.source.expired()) {
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end()) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture->width(), texture->height());
    if (!made) return nullptr;
    if (SDL_UpdateTexture(made, nullptr, texture->data(), texture->width() * 4) != 0) {
      SDL_DestroyTexture(made);
      return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    it = textures_.emplace(texture.get(), Cached{texture, made, texture->version(), texture->filterMode}).first;
  }
  Cached& cached = it->second;
  // A changed version uploads the pixels again into the same SDL texture instead of making
  // another.
  if (cached.version != texture->version()) {
    SDL_UpdateTexture(cached.texture, nullptr, texture->data(), texture->width() * 4);
    cached.version = texture->version();
  }
  if (cached.filter != texture->filterMode) {
    SDL_SetTextureScaleMode(cached.texture,
                            texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    cached.filter = texture->filterMode;
  }
  return cached.texture;
}

void SdlListRenderer::DropUnused() {
  std::erase_if(textures_, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

bool SdlListRenderer::Draw(const DrawList& list, float scale) {
  if (NeedsMasks(list)) return false;
  // Target y of the screen's bottom edge. With height 100 and scale 0.5 it is 50, so a point at y
  // 20 lands at 50 - 10 = 40.
  const float top = static_cast<float>(list.height()) * scale;
  const Color clear = list.clearColor();
  // An earlier Draw that returned false may have left its clip rect set, while `clipped` starts
  // out false here.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // for solid quads
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  bool clipped = false;
  for (const DrawItem& item : list.items()) {
    if (item.color.a <= 0.f) continue;
    SDL_Texture* texture = nullptr;
    if (item.texture) {
      if (item.texture->width() <= 0 || item.texture->height() <= 0) continue;
      if (!(texture = TextureFor(item.texture))) return false;
    }
    if (item.clip) {
      const Rect c = *item.clip;
      // Edges are rounded rather than sizes, so clips that share an edge still meet after scaling.
      // At scale 0.5, x from 10 to 21 becomes 5 to 11.
      const int x0 = static_cast<int>(std::lround(c.xMin() * scale));
      const int x1 = static_cast<int>(std::lround(c.xMax() * scale));
      const int y0 = static_cast<int>(std::lround(top - c.yMax() * scale));
      const int y1 = static_cast<int>(std::lround(top - c.yMin() * scale));
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &rect);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    const SDL_Color color{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    SDL_Vertex vertices[4];
    // Texture rows are uploaded top first while the list's v runs upward, hence 1 - v.
    for (int i = 0; i < 4; ++i)
      vertices[i] = SDL_Vertex{{item.corners[i].x * scale, top - item.corners[i].y * scale},
                               color,
                               {item.uvs[i].x, 1.f - item.uvs[i].y}};
    if (SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6) != 0) return false;
  }
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
  // The list still holds the textures it drew, so this frees just those nobody holds any more.
  DropUnused();
  return true;
}

}  // namespace engine
