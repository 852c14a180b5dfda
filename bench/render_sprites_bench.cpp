// A headless frame of 1,000 rotated, translucent-edged sprites through the render system and
// the software rasteriser, against the same sprites drawn by SDL's own software renderer onto
// a surface (SDL_RenderCopyEx per sprite, linear filtering). Both clear a 1080 x 1920 frame.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Draws one shared disc image at 1,000 fixed random placements, once as engine sprites and once as
// SDL texture copies. Both sides take their placements and pixels from the same two helpers, so
// the pictures correspond and only the drawing path differs. Objects, textures and surfaces are
// set up before the timed loops; an iteration is one whole frame. Placements are in bottom-left
// screen pixels, and each side converts them to its own coordinates.
constexpr int kSprites = 1000;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSide = 64;                // texture and on-screen size in pixels
constexpr float kPixelsPerUnit = 100.f;  // camera size 9.6 shows 1920 pixels as 19.2 units

struct Placement {
  float x, y;   // screen pixels, bottom-left origin
  float angle;  // degrees, counter-clockwise
};

std::vector<Placement> Placements() {
  // The fixed seed gives both benchmarks the same sequence, since each calls this function afresh.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), angle(0, 360);
  std::vector<Placement> out;
  // Braces evaluate their elements from left to right, so the generator is consumed in x, y, angle
  // order for each sprite.
  for (int i = 0; i < kSprites; ++i) out.push_back({x(rng), y(rng), angle(rng)});
  return out;
}

// A disc with a soft rim: opaque inside, fading alpha at the edge, clear corners.
std::vector<std::uint32_t> DiscPixels() {
  std::vector<std::uint32_t> pixels;
  const float r = kSide / 2.f;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Distances are taken from the pixel's centre: column 0 lies at 0.5 - 32 = -31.5 from the
      // middle of the disc.
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      const float d = std::sqrt(dx * dx + dy * dy);
      // With a radius of 32, alpha is full below 28 and falls linearly to zero at 32. A distance
      // of 30 gives (32 - 30) / 4 = 0.5, stored as 127.
      const float a = d < r - 4 ? 1.f : (d > r ? 0.f : (r - d) / 4.f);
      // Red and blue run from 0 to 63 * 4 = 252, which fits a byte; a side above 64 would make
      // them wrap.
      pixels.push_back(engine::PackRGBA({static_cast<std::uint8_t>(x * 4), 180, static_cast<std::uint8_t>(y * 4),
                                         static_cast<std::uint8_t>(a * 255)}));
    }
  return pixels;
}

void BM_SoftwareFrame1000Sprites(benchmark::State& state) {
  engine::ContextOptions options;
  options.clock = std::make_unique<engine::ManualClock>();
  options.device.Set("screen", std::to_string(kWidth) + "x" + std::to_string(kHeight));
  engine::Context context(std::move(options));
  engine::RegisterRenderComponents(context.registry());
  engine::RenderSystem& render = engine::InstallRender(context);
  context.world().SetActiveScene(context.world().CreateScene("Bench", "", -1).handle);

  engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  // The size is half the visible height in units, so a 64-pixel texture at 100 pixels per unit
  // covers 64 screen pixels, the same as SDL's destination rectangle.
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = kHeight / (2 * kPixelsPerUnit);
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(kSide, kSide, DiscPixels()), {}, {0.5f, 0.5f},
                                       kPixelsPerUnit);
  for (const Placement& p : Placements()) {
    engine::GameObject* o = engine::GameObject::Create("Sprite");
    // Moves the origin from the bottom-left corner to the screen centre, where the camera looks,
    // and scales to units: x of 0 becomes -5.4 and y of 1920 becomes 9.6.
    o->transform().SetPosition({(p.x - kWidth / 2.f) / kPixelsPerUnit, (p.y - kHeight / 2.f) / kPixelsPerUnit, 0});
    o->transform().SetEulerAngles({0, 0, p.angle});
    o->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
  }
  for (auto _ : state) {
    context.Step(1.f / 60.f);
    benchmark::DoNotOptimize(render.backend().frame());
  }
}
BENCHMARK(BM_SoftwareFrame1000Sprites)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareRenderer1000(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  std::vector<std::uint32_t> pixels = DiscPixels();
  // This surface borrows the vector's memory rather than copying it, so the pixels must outlive
  // it. The pitch is 64 * 4 = 256 bytes a row.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
  // A failure in any earlier step leaves this null, so the one test below covers them all.
  SDL_Texture* texture = renderer && image ? SDL_CreateTextureFromSurface(renderer, image) : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const std::vector<Placement> placements = Placements();
    for (auto _ : state) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      // The destination is a top-left corner, half a side from the centre. A placement at y = 1920
      // gives 1920 - 1920 - 32 = -32, which centres the disc on the top edge.
      for (const Placement& p : placements) {
        // SDL's y runs down and its angle clockwise.
        const SDL_FRect dst{p.x - kSide / 2.f, kHeight - p.y - kSide / 2.f, kSide, kSide};
        // A null centre rotates about the middle of the destination, matching the engine sprite's
        // pivot of (0.5, 0.5).
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
      }
      // SDL may queue draw commands; flushing makes the pixels get written within the iteration
      // that is being timed.
      SDL_RenderFlush(renderer);
      benchmark::DoNotOptimize(target->pixels);
    }
  }
  // The texture belongs to the renderer and the renderer draws into the target surface, so they
  // are released in that order. The checks cover a setup that stopped partway.
  if (texture) SDL_DestroyTexture(texture);
  if (image) SDL_FreeSurface(image);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlSoftwareRenderer1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"render_sprites", "BM_SoftwareFrame1000Sprites", "BM_SdlSoftwareRenderer1000"}});
}
