// Recorder: a test behaviour that writes every hook call as "<label>.<Hook>" into a shared
// journal, with optional actions per hook. Used by the life cycle, destroy and frame tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
 public:
  Journal* journal = nullptr;
  std::string label;
  std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

  void Setup(Journal& j, std::string l) {
    journal = &j;
    label = std::move(l);
  }

 protected:
  void Write(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void Awake() override {
    Write("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Write("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override {
    Write("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override {
    Write("OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
  void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Write("OnApplicationQuit"); }
};

}  // namespace engine::testing

#include "engine/core/game_object.h"

namespace engine::testing {

// Adds a recorder that journals as `label`; its journal is set before Awake can run.
inline Recorder* AddRecorder(GameObject& o, Journal& j, std::string label) {
  auto r = std::make_unique<Recorder>();
  r->Setup(j, std::move(label));
  return static_cast<Recorder*>(o.AddComponentInstance(std::move(r)));
}

}  // namespace engine::testing
