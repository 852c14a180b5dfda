// Context: one running engine: log, clock and time, generator, preference store, device,
// type registry, resources, world and scenes, debug lines, installed as the current services
// for its lifetime (so static fronts like Time, Prefs and SceneManager reach it). Step() runs
// one frame in the documented order; Quit() ends the app. Shown by frame_test.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/debug_lines.h"
#include "engine/core/device.h"
#include "engine/core/frame_system.h"
#include "engine/core/log.h"
#include "engine/core/prefs_store.h"
#include "engine/core/random.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {


struct ContextOptions {
  std::filesystem::path contentRoot;
  std::unique_ptr<PrefsStore> prefs;     // null: in memory
  std::unique_ptr<Clock> clock;          // null: the monotonic clock
  std::uint32_t seed = 1;
  DeviceSettings device;
  bool developmentBuild = false;
  std::filesystem::path dataFolder;
};

class Context {
 public:
  explicit Context(ContextOptions options);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // One frame that lasted `unscaledDelta` seconds:
  //  1 time advances, EarlyUpdate (input, polling); 2 fixed steps: FixedUpdate then FixedStep;
  //  3 pending Start, then Update; 4 routines; 5 Animate, LateUpdate; 6 deferred destroys, scene
  //  requests; 7 Render, end-of-frame routines, expired debug lines dropped.
  void Step(float unscaledDelta);
  void AddSystem(FrameSystem* system) { systems_.push_back(system); }
  void RemoveSystem(FrameSystem* system);
  // Adds a system that the context owns and ends (in reverse order) after the world's teardown.
  template <class T>
  T& AddOwnedSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    AddSystem(system.get());
    ownedSystems_.push_back(std::move(system));
    return ref;
  }

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // OnApplicationQuit everywhere, then every scene and the persistent objects are torn down;
  // asked for during a frame, at that frame's end. Later steps do nothing.
  void Quit();
  bool quitRequested() const { return device_.quitRequested; }

  Logger& log() { return log_; }
  TimeState& time() { return time_; }
  const Clock& clock() const { return *clock_; }
  RandomState& random() { return random_; }
  PrefsStore& prefs() { return *prefs_; }
  DeviceState& device() { return device_; }
  TypeRegistry& registry() { return registry_; }
  ResourceCache& resources() { return resources_; }
  World& world() { return world_; }
  SceneSystem& scenes() { return scenes_; }
  DebugLines& debugLines() { return debugLines_; }

 private:
  // Calls one part of every frame system; what a system throws is logged and the frame goes on.
  void RunSystems(void (FrameSystem::*part)());

  std::unique_ptr<Clock> clock_;
  Logger log_;
  TimeState time_;
  RandomState random_;
  std::unique_ptr<PrefsStore> prefs_;
  DeviceState device_;
  TypeRegistry registry_;
  ResourceCache resources_;
  World world_;
  SceneSystem scenes_;
  DebugLines debugLines_;
  std::vector<FrameSystem*> systems_;
  std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
  float fixedAccumulator_ = 0;
  bool stepping_ = false;
  bool quitPending_ = false;
  bool quit_ = false;

  CurrentScope<Context> contextScope_{this};
  CurrentScope<Logger> logScope_{&log_};
  CurrentScope<TimeState> timeScope_{&time_};
  CurrentScope<RandomState> randomScope_{&random_};
  CurrentScope<PrefsStore> prefsScope_;
  CurrentScope<DeviceState> deviceScope_{&device_};
  CurrentScope<TypeRegistry> registryScope_{&registry_};
  CurrentScope<ResourceCache> resourcesScope_{&resources_};
  CurrentScope<World> worldScope_{&world_};
  CurrentScope<SceneSystem> scenesScope_{&scenes_};
  CurrentScope<DebugLines> debugLinesScope_{&debugLines_};
};

// Registers the engine's own loaders (text, templates) on a context's resources.
void RegisterCoreLoaders(Context& context);

}  // namespace engine
