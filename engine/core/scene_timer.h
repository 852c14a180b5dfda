// SceneTimer: after `seconds` of scaled time it raises `onElapsed` once and, when `scene` is set,
// loads that scene by name; Restart counts again from zero. Registered as "SceneTimer" by
// RegisterCoreComponents (register_core.h). Shown by scene_timer_test.cpp.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/reflect/event.h"

namespace engine {

class SceneTimer : public Behaviour {
 public:
  float seconds = 1.f;  // scaled seconds until it fires
  std::string scene;    // scene to load then; empty: none
  Event<> onElapsed;

  // Starts counting again from zero.
  void Restart() { elapsed_ = 0; fired_ = false; }

 protected:
  void Update() override;

 private:
  float elapsed_ = 0;
  bool fired_ = false;
};

}  // namespace engine
