// SceneTimer: a small component for engine tests and placeholder content: after `seconds` of
// scaled time it raises `onElapsed` and, when `scene` is set, loads that scene by name.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/reflect/event.h"

namespace engine::testing {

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

// Registers the engine's test components ("SceneTimer", "TapRelay") for scene data.
void RegisterTestComponents(TypeRegistry& registry);

}  // namespace engine::testing
