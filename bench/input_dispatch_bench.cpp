// A scripted tap (press frame and release frame of the input pass: sampling, raycast, down, up
// and click delivery) over a scene of 1,000 box colliders that each take down, up and click,
// against the two 2D-collider raycasts of the same points alone.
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

namespace {

constexpr int kColliders = 1000;
constexpr int kPoints = 256;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kPixelsPerUnit = 100.f;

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

// The engine with physics, render and input, a main camera over the screen, an event system,
// and 1,000 button-sized colliders at random places.
struct Scene {
  Scene() {
    engine::ContextOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.device.Set("screen", std::to_string(kWidth) + "x" + std::to_string(kHeight));
    context = std::make_unique<engine::Context>(std::move(options));
    engine::InstallPhysics2D(*context);
    engine::InstallRender(*context);
    engine::InstallInput(*context);
    context->world().SetActiveScene(context->world().CreateScene("Bench", "", -1).handle);

    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = kHeight / (2 * kPixelsPerUnit);
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    raycaster = events->AddComponent<engine::Physics2DRaycaster>();

    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), z(0, 10);
    for (int i = 0; i < kColliders; ++i) {
      engine::GameObject* o = engine::GameObject::Create("Button");
      o->transform().SetPosition({(x(rng) - kWidth / 2.f) / kPixelsPerUnit, (y(rng) - kHeight / 2.f) / kPixelsPerUnit,
                                  z(rng)});
      o->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 0.6f};
      o->AddComponent<Counter>();
    }
    for (int i = 0; i < kPoints; ++i) points.push_back({x(rng), y(rng)});
    input = engine::InputSystem::current();
    input->EarlyUpdate();  // the first query builds the physics world
  }

  std::unique_ptr<engine::Context> context;
  engine::InputSystem* input = nullptr;
  engine::Physics2DRaycaster* raycaster = nullptr;
  std::vector<engine::Vector2> points;
};

void BM_TapDispatch(benchmark::State& state) {
  Scene scene;
  std::size_t i = 0;
  for (auto _ : state) {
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
    for (int frame = 0; frame < 2; ++frame) {
      results.clear();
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
