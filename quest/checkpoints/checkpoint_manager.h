// CheckpointManager: quest flags at "CHECKPOINT_" + key (global) or + scene + key (active scene;
// check-states share that key space). Setters always write, then raise their event with the
// bare key; while a checkpoint's change is raised, reads of that checkpoint give the value
// written (until another write through the manager). A scene unload drops every handler, a load
// initialises the scene's react objects and activators. Main thread.
// Shown by tests/checkpoint_manager_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/multicast.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

class CheckpointManager final : public engine::Behaviour {
 public:
  static constexpr std::string_view PREFIX_FOR_SERIALIZATION = "CHECKPOINT_";

  engine::Multicast<const std::string&, bool> OnLocalSceneCheckpointChanged;
  engine::Multicast<const std::string&, bool> OnGlobalCheckpointChanged;
  engine::Multicast<const std::string&> OnLocalSceneCheckstateChanged;

  void SetGlobalCheckpoint(const std::string& key, bool val);
  void SetLocalSceneCheckpoint(const std::string& key, bool val);
  void SetLocalSceneCheckstate(const std::string& key, const std::string& val);
  bool GetGlobalCheckPoint(const std::string& key) const;
  bool GetLocalSceneCheckPoint(const std::string& key) const;
  // The stored text, else the default of the scene's CheckStatesContainer; none (with an error
  // logged against `logErrorObj`) when neither exists. The default is never written.
  std::optional<std::string> GetLocalSceneCheckstate(const std::string& key,
                                                     const engine::Object* logErrorObj = nullptr) const;

  // Subscribes to scene unloads and loads, then initialises the active scene at once.
  void Init();
  // Init on every react object, then Init and RefreshSelf on every activator, of the active
  // scene, inactive ones included, in scene order.
  void InitializeCheckpoints();
  // Drops every handler of the three events (the inventory drops its own).
  void ClearCheckpointsCallbacks(engine::Scene scene);

 protected:
  void OnDestroy() override;

 private:
  // The checkpoint whose change is being raised, so that its watchers need not read the store.
  struct Raised {
    bool global = false;
    engine::Scene scene;  // the active scene of a local checkpoint
    std::string key;
    bool value = false;
  };

  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void Raise(engine::Multicast<const std::string&, bool>& event, bool global, const std::string& key, bool val);

  Raised raised_;
  bool raising_ = false;

  engine::Multicast<engine::Scene>::Token unloadedToken_ = 0;
  engine::Multicast<engine::Scene, engine::LoadSceneMode>::Token loadedToken_ = 0;
};
