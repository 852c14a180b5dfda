// A canvas of 200 images in nested panels on a 1080 x 1920 screen: the canvas's draw pass
// (hierarchy walk, group alpha, mask clips, rect transforms to screen quads) against appending
// the same 200 screen rectangles to a draw list directly; and the graphic raycaster's hit
// search over the same canvas against testing the 200 screen rectangles in a plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace {

constexpr int kPanels = 10;
constexpr int kImagesPerPanel = 20;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

engine::RectTransform& Place(engine::GameObject& o, engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform& rt = engine::GetOrAddRectTransform(o);
  rt.anchorMin = rt.anchorMax = rt.pivot = engine::Vector2::zero();
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

// Ten panels of twenty images; every other panel masked, every third in a translucent group.
struct Scene {
  Scene() {
    engine::ContextOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.device.Set("screen", std::to_string(kWidth) + "x" + std::to_string(kHeight));
    context = std::make_unique<engine::Context>(std::move(options));
    engine::InstallUi(*context);
    context->world().SetActiveScene(context->world().CreateScene("Bench", "", -1).handle);
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    raycaster = root->AddComponent<engine::GraphicRaycaster>();
    for (int p = 0; p < kPanels; ++p) {
      engine::GameObject* panel = engine::GameObject::Create("Panel");
      panel->transform().SetParent(&root->transform(), false);
      const engine::Vector2 origin{0, static_cast<float>(p) * 190.f};
      Place(*panel, origin, {1080, 180});
      panel->AddComponent<engine::Image>();
      if (p % 2 == 0) panel->AddComponent<engine::Mask>();
      if (p % 3 == 0) panel->AddComponent<engine::CanvasGroup>()->alpha = 0.8f;
      for (int i = 0; i < kImagesPerPanel; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Image");
        o->transform().SetParent(&panel->transform(), false);
        const engine::Vector2 at{static_cast<float>(i) * 54.f, 10};
        Place(*o, at, {50, 160});
        o->AddComponent<engine::Image>()->color = engine::Color(0.5f, 0.7f, 0.9f, 1);
        rects.push_back(engine::Rect{origin.x + at.x, origin.y + at.y, 50, 160});
      }
    }
    canvas->Refresh();
  }

  std::unique_ptr<engine::Context> context;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  std::vector<engine::Rect> rects;
};

void BM_CanvasDraw(benchmark::State& state) {
  Scene scene;
  engine::DrawList list;
  for (auto _ : state) {
    list.Reset(kWidth, kHeight, engine::Color::black());
    scene.canvas->AppendDrawItems(list);
    benchmark::DoNotOptimize(list.items().data());
  }
}
BENCHMARK(BM_CanvasDraw);

void BM_PlainRectangles(benchmark::State& state) {
  Scene scene;
  engine::DrawList list;
  for (auto _ : state) {
    list.Reset(kWidth, kHeight, engine::Color::black());
    for (const engine::Rect& r : scene.rects) list.Add(engine::DrawItem::Rectangle(r, engine::Color(0.5f, 0.7f, 0.9f, 1)));
    benchmark::DoNotOptimize(list.items().data());
  }
}
BENCHMARK(BM_PlainRectangles);

void BM_GraphicRaycast(benchmark::State& state) {
  Scene scene;
  engine::PointerEventData pointer;
  pointer.position = {540, 1000};
  std::vector<engine::RaycastResult> results;
  for (auto _ : state) {
    results.clear();
    scene.raycaster->Raycast(pointer, results);
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK(BM_GraphicRaycast);

void BM_PlainRectContains(benchmark::State& state) {
  Scene scene;
  const engine::Vector2 point{540, 1000};
  std::vector<const engine::Rect*> hits;
  for (auto _ : state) {
    hits.clear();
    for (const engine::Rect& r : scene.rects)
      if (r.Contains(point)) hits.push_back(&r);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_PlainRectContains);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"ui_canvas_draw", "BM_CanvasDraw", "BM_PlainRectangles"},
                               {"ui_graphic_raycast", "BM_GraphicRaycast", "BM_PlainRectContains"}});
}
