// SdlListRenderer: draws a DrawList through an SDL renderer (the window's accelerated one, or
// SDL's software renderer): clear, then each item as two triangles with its corners, texture
// coordinates, tint and filter, blended source-over, inside its clip rect. A texture becomes an
// SDL texture on first use and again only when its pixels change; it goes when its last holder
// does. Lacks: mask modes (a list with mask items is refused). Main thread, one renderer.
// Shown by tests/sdl_list_renderer_test.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlListRenderer {
 public:
  explicit SdlListRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlListRenderer();
  SdlListRenderer(const SdlListRenderer&) = delete;
  SdlListRenderer& operator=(const SdlListRenderer&) = delete;

  // A list that uses masks, which this renderer does not draw.
  static bool NeedsMasks(const DrawList& list);

  // Draws the list onto the renderer's target, `scale` target pixels per screen pixel, the
  // screen's bottom-left at the target's bottom-left. False with nothing promised about the
  // target when the list needs masks or the renderer refuses a texture or the geometry.
  bool Draw(const DrawList& list, float scale);

 private:
  struct Cached {
    std::weak_ptr<const Texture> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    FilterMode filter = FilterMode::Bilinear;
  };
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& texture);
  // Lets go of the SDL textures whose images are gone.
  void DropUnused();

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Cached> textures_;
};

}  // namespace engine
