// A canvas of 200 images in nested panels on a 1080 x 1920 screen: the canvas's draw pass
// (rect sync, hierarchy walk, group alpha, mask clips, image quads to screen) against reading
// the same 200 images' world corners into a draw list in a flat loop; and the graphic
// raycaster's hit search over the same canvas against testing the point in the same 200 rect
// transforms in a flat loop. Transforms keep no world cache, so both sides derive the screen
// geometry from the hierarchy; the ratios show what the walk costs on top (the raycaster skips
// the images of masked panels the point is outside of, which the flat loop tests).
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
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
#include "engine/ui/rect_transform_utility.h"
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
        images.push_back(&engine::GetOrAddRectTransform(*o));
      }
    }
    canvas->Refresh();
  }

  std::unique_ptr<engine::Context> context;
  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  std::vector<engine::RectTransform*> images;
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
    for (engine::RectTransform* rt : scene.images) {
      const auto c = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
      engine::DrawItem item;
      item.corners = {{{c[0].x, c[0].y}, {c[3].x, c[3].y}, {c[2].x, c[2].y}, {c[1].x, c[1].y}}};
      item.color = engine::Color(0.5f, 0.7f, 0.9f, 1);
      list.Add(std::move(item));
    }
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
  std::vector<const engine::RectTransform*> hits;
  for (auto _ : state) {
    hits.clear();
    for (engine::RectTransform* rt : scene.images)
      if (engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, point)) hits.push_back(rt);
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
