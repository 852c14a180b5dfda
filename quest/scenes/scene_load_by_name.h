// SceneLoadByName asks the quest root's loader for its scene (after its optional callback);
// OnColliderClickLoadScene does so on a press that passes the click priority check, through
// the ad wrapper's interstitial first when showInterstitial. Shown by tests/scene_loader_test.cpp.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

class SceneLoadByName final : public engine::Behaviour {
 public:
  std::string sceneName;
  float minimalDelay = 0.5f;  // seconds of real time before the switch
  std::function<void()> OnSceneLoad;

  void Load();
};

class OnColliderClickLoadScene final : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  bool showInterstitial = true;
  std::function<void()> OnReact;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void ClickPress();
};
