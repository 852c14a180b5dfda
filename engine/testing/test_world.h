// TestWorld: an engine context for tests: manual clock, in-memory preferences, seeded
// generator, captured log, the engine's component types registered (plus the test's own),
// and helpers to build objects and scenes and to step frames. The registry's reset hooks run
// when it ends, so static game state never leaks into the next test.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_builder.h"
#include "engine/testing/log_capture.h"

namespace engine::testing {

struct TestWorldOptions {
  std::filesystem::path contentRoot;  // empty: no content; its build.json is read when present
  std::function<void(TypeRegistry&)> registerTypes;
  std::function<void(Context&)> install;  // adds the frame systems a test needs
  std::uint32_t seed = 1;
  DeviceSettings device;
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();

  Context& context() { return *context_; }
  World& world() { return context_->world(); }
  TypeRegistry& registry() { return context_->registry(); }
  ManualClock& clock() { return *clock_; }
  LogCapture& log() { return *log_; }

  // One frame of dt seconds of real time (the clock advances first).
  void Step(float dt = 1.f / 60.f);
  void StepFrames(int frames, float dt = 1.f / 60.f);

  GameObject* CreateObject(std::string_view name, GameObject* parent = nullptr);
  template <class T>
  T* CreateWith(std::string_view name, GameObject* parent = nullptr) {
    return CreateObject(name, parent)->AddComponent<T>();
  }

  // Builds a scene from JSON text ({"objects": [...]}) and makes it the active scene at once.
  BuildResult LoadSceneJson(std::string_view json, std::string_view name = "Test");
  // Builds a detached template from JSON text (one object entry), for Instantiate.
  GameObject* BuildTemplateJson(std::string_view json, std::string_view name = "Template");

 private:
  ManualClock* clock_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<LogCapture> log_;
};

}  // namespace engine::testing
