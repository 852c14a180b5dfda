// One frame of the sample hall's draw list (1080 x 1920) through the window's renderer, against
// a plain SDL loop that draws the same SDL textures with the same vertices. Both draw on a hidden
// window's accelerated renderer where the machine has a display, else on SDL's software renderer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/hall_content.h"
#include "bench/ratio.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_list_renderer.h"

namespace {

// The hall's list after its first frames.
const engine::DrawList& HallList() {
  static const engine::DrawList list = [] {
    bench::Quest quest(1);
    return engine::RenderSystem::current()->lastDrawList();
  }();
  return list;
}

// A renderer of the list's size: a hidden window's when SDL has a display, else software.
class Target {
 public:
  Target(int width, int height) {
    const char* driver = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      video_ = true;
      driver = SDL_GetCurrentVideoDriver();
    }
    if (driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen") {
      window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
      if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
  }
  ~Target() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Ends the frame: shown in the window, or drawn onto the surface.
  void Finish() const {
    if (window_)
      SDL_RenderPresent(renderer_);
    else
      SDL_RenderFlush(renderer_);
  }

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void BM_WindowRendererHall(benchmark::State& state) {
  const engine::DrawList& list = HallList();
  Target target(list.width(), list.height());
  if (!target.renderer()) return state.SkipWithError("no SDL renderer");
  engine::SdlListRenderer renderer(target.renderer());
  for (auto _ : state) {
    if (!renderer.Draw(list, 1.f)) return state.SkipWithError("the list was refused");
    target.Finish();
  }
}
BENCHMARK(BM_WindowRendererHall)->Unit(benchmark::kMicrosecond);

// The same SDL textures and vertices, made once, drawn in a loop.
void BM_PlainSdlHall(benchmark::State& state) {
  const engine::DrawList& list = HallList();
  Target target(list.width(), list.height());
  SDL_Renderer* r = target.renderer();
  if (!r) return state.SkipWithError("no SDL renderer");
  struct Quad {
    SDL_Texture* texture;
    SDL_Vertex vertices[4];
    bool clipped;
    SDL_Rect clip;
  };
  std::vector<Quad> quads;
  const float top = static_cast<float>(list.height());
  auto byte = [](float c) { return static_cast<Uint8>(std::lround(c * 255.f)); };
  for (const engine::DrawItem& item : list.items()) {
    Quad q{};
    if (item.texture) {
      q.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, item.texture->width(),
                                    item.texture->height());
      SDL_UpdateTexture(q.texture, nullptr, item.texture->data(), item.texture->width() * 4);
      SDL_SetTextureBlendMode(q.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(q.texture, SDL_ScaleModeLinear);
    }
    const SDL_Color color{byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a)};
    for (int i = 0; i < 4; ++i)
      q.vertices[i] = {{item.corners[i].x, top - item.corners[i].y}, color, {item.uvs[i].x, 1.f - item.uvs[i].y}};
    if (item.clip) {
      q.clipped = true;
      q.clip = {static_cast<int>(item.clip->xMin()), static_cast<int>(top - item.clip->yMax()),
                static_cast<int>(item.clip->width), static_cast<int>(item.clip->height)};
    }
    quads.push_back(q);
  }
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const engine::Color clear = list.clearColor();
  for (auto _ : state) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const Quad& q : quads) {
      SDL_RenderSetClipRect(r, q.clipped ? &q.clip : nullptr);
      SDL_RenderGeometry(r, q.texture, q.vertices, 4, kIndices, 6);
    }
    target.Finish();
  }
  for (const Quad& q : quads)
    if (q.texture) SDL_DestroyTexture(q.texture);
}
BENCHMARK(BM_PlainSdlHall)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"window_hall_frame", "BM_WindowRendererHall", "BM_PlainSdlHall"}});
}
