// A scripted tap (press frame and release frame of the input pass: sampling, raycasts, down, up
// and click delivery) over a scene of 1,000 box colliders that each take down, up and click and
// a screen-space canvas of 200 buttons, against the raycasts of the same points alone (the
// graphic and the 2D-collider raycast, once per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace {

// With centres spread evenly over 1080 x 1920 pixels and each box 120 x 60, a point away from the
// edges lies on average over about 3.5 colliders and 0.7 canvas buttons, so taps meet overlaps as
// well as misses.
constexpr int kColliders = 1000;
constexpr int kGraphics = 200;
constexpr int kPoints = 256;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kPixelsPerUnit = 100.f;

// Takes part in all three steps of a tap but only counts, which keeps the measured time in the
// dispatch and not in the handlers.
class Counter final : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { ++events; }
  void OnPointerUp(engine::PointerEventData&) override { ++events; }
  void OnPointerClick(engine::PointerEventData&) override { ++events; }
  long events = 0;
};

// The engine with physics, render, input and the interface toolkit, a main camera over the
// screen, an event system, 1,000 button-sized colliders and, on a canvas scaled to a reference
// resolution of the screen's size, 200 buttons, both at random places.
struct Scene {
  Scene() {
    engine::ContextOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    // Has to be set before the options are moved into the context.
    options.device.Set("screen", std::to_string(kWidth) + "x" + std::to_string(kHeight));
    context = std::make_unique<engine::Context>(std::move(options));
    engine::InstallPhysics2D(*context);
    engine::InstallRender(*context);
    engine::InstallInput(*context);
    engine::InstallUi(*context);
    // The scene is made active before the first object is created, because GameObject::Create is
    // given no scene of its own.
    context->world().SetActiveScene(context->world().CreateScene("Bench", "", -1).handle);

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    // Half the visible height in world units: 1920 / 200 = 9.6. With the camera at x = y = 0, the
    // screen covers 10.8 x 19.2 units around the origin, and one unit is 100 pixels.
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = kHeight / (2 * kPixelsPerUnit);
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    raycaster = events->AddComponent<engine::Physics2DRaycaster>();

    // The fixed seed gives both benchmarks the same layout and the same tap points, so their times
    // can be compared.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), z(0, 10);
    for (int i = 0; i < kColliders; ++i) {
      engine::GameObject* o = engine::GameObject::Create("Button");
      // Turns a screen pixel into a world position by moving the origin to the screen's centre and
      // scaling: pixel (1080, 0) becomes (5.4, -9.6). Depths from 0 to 10 put every box in front
      // of the camera at -10. The braces fix the order of the draws as x, y, z.
      o->transform().SetPosition({(x(rng) - kWidth / 2.f) / kPixelsPerUnit, (y(rng) - kHeight / 2.f) / kPixelsPerUnit,
                                  z(rng)});
      // In pixels this is 120 x 60, the size of the canvas buttons below.
      o->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 0.6f};
      o->AddComponent<Counter>();
    }
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Equal to the screen size, so the canvas scale is 1 and its units are pixels.
    scaler->referenceResolution = {kWidth, kHeight};
    graphicRaycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    for (int i = 0; i < kGraphics; ++i) {
      engine::GameObject* o = engine::GameObject::Create("UiButton");
      o->transform().SetParent(&canvasObject->transform(), false);
      engine::RectTransform& rt = engine::GetOrAddRectTransform(*o);
      // Both anchors sit at the canvas's lower left corner, so the anchored position below is a
      // plain pixel position in the same coordinates as the tap points.
      rt.anchorMin = rt.anchorMax = engine::Vector2::zero();
      rt.SetSizeDelta({120, 60});
      rt.SetAnchoredPosition({x(rng), y(rng)});
      o->AddComponent<engine::Image>();
      // The listener keeps the address of this Scene, so a Scene must stay where it was built;
      // both benchmarks construct it in place and never move it.
      o->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
    }
    for (int i = 0; i < kPoints; ++i) points.push_back({x(rng), y(rng)});
    input = engine::InputSystem::current();
    // Run here so that the one-time setup stays out of the timed loops.
    input->EarlyUpdate();  // the first query builds the physics world
  }

  std::unique_ptr<engine::Context> context;
  // The raw pointers here do not own what they point to; they are usable only while the context
  // above lives.
  engine::InputSystem* input = nullptr;
  engine::Physics2DRaycaster* raycaster = nullptr;
  engine::GraphicRaycaster* graphicRaycaster = nullptr;
  std::vector<engine::Vector2> points;
  long clicks = 0;
};

void BM_TapDispatch(benchmark::State& state) {
  Scene scene;
  std::size_t i = 0;
  for (auto _ : state) {
    // The points are reused in turn once all 256 have been tapped. The two updates that follow
    // carry the press and then the release, so no touch is left over for the next iteration.
    scene.input->simulator().Tap(scene.points[i++ % scene.points.size()]);
    scene.input->EarlyUpdate();
    scene.input->EarlyUpdate();
  }
  benchmark::DoNotOptimize(scene.input->state().touchCount());
}
BENCHMARK(BM_TapDispatch)->Unit(benchmark::kMicrosecond);

void BM_RaycastsAlone(benchmark::State& state) {
  Scene scene;
  std::vector<engine::RaycastResult> results;
  engine::PointerEventData data;
  std::size_t i = 0;
  for (auto _ : state) {
    data.position = scene.points[i++ % scene.points.size()];
    // Casts twice at one point because a tap takes two frames, which makes one iteration here
    // comparable to one of BM_TapDispatch.
    for (int frame = 0; frame < 2; ++frame) {
      // Cleared once for both raycasters, which share the list; the vector keeps its capacity, so
      // later frames can reuse the memory.
      results.clear();
      scene.graphicRaycaster->Raycast(data, results);
      scene.raycaster->Raycast(data, results);
      benchmark::DoNotOptimize(results.data());
    }
  }
}
BENCHMARK(BM_RaycastsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"tap_dispatch", "BM_TapDispatch", "BM_RaycastsAlone"}});
}
