// TutorIdRegistry<Self>: the id registry that TutorPosSource and TutorRemoteConrollable share,
// one static map per class: an instance adds itself at the moment its initMode names and
// removes itself at destruction; a taken id keeps its first live owner. Main thread.
// Shown by ../tests/tutor_registries_test.cpp.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"

namespace tutorial::detail {

enum class InitMode { OnStart = 0, OnAwake = 1, OnPersistInit = 2 };

template <class Self>
class TutorIdRegistry : public PlonMonoBehaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  using Dict = std::map<std::string, engine::Ref<Self>, std::less<>>;

  std::string id;
  InitMode initMode = InitMode::OnStart;

  static Dict& dict() {
    static Dict map;
    return map;
  }
  // The live instance registered under `key`, or none.
  static Self* Find(std::string_view key) {
    auto found = dict().find(key);
    return found == dict().end() ? nullptr : found->second.get();
  }

  void AddThis() {
    engine::Debug::Log(std::string(Self::kAddLog) + gameObject().name());
    // An owner that died without its destruction call (never awoken) frees its id.
    if (auto found = dict().find(id); found != dict().end() && found->second) {
      engine::Debug::LogWarning("Is alredy exists id '" + id + "'", this);
      return;
    }
    dict()[id] = static_cast<Self*>(this);
    static_cast<Self*>(this)->OnAdded();
  }

  void RemoveThis() {
    engine::Debug::Log(std::string(Self::kRemoveLog) + gameObject().name());
    auto found = dict().find(id);
    if (found == dict().end()) {
      engine::Debug::LogWarning("unknown id '" + id + "'", this);
      return;
    }
    if (found->second.get() == this) dict().erase(found);
  }

  void Test() {
    engine::Debug::Log(fmt::format("dict.Count {}", dict().size()));
    for (const auto& [key, instance] : dict())
      engine::Debug::Log(key + " - " + (instance ? instance->ToString() : std::string("null")));
  }

  void OnPersistInit(PersistGameObject&) override {
    if (initMode == InitMode::OnPersistInit) AddThis();
  }

 protected:
  void Awake() override {
    if (initMode == InitMode::OnAwake) AddThis();
  }
  void Start() override {
    if (initMode == InitMode::OnStart) AddThis();
  }
  void OnDestroy() override { RemoveThis(); }
  void OnAdded() {}
};

}  // namespace tutorial::detail
