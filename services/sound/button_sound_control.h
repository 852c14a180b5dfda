// ButtonSoundControl: a button that flips one sound type's switch of the framework's player,
// shows its muted object while that type is off, and plays "ui-click". Its service comes from
// the app container (injected before Awake, or asked for in Awake). Main thread.
// Shown by tests/sound_service_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/sound/sound_service.h"

namespace QuorSubmodules::QuorCommon::Sounds {

class ButtonSoundControl final : public engine::Behaviour {
 public:
  SoundType _soundType = SoundType::Sfx;          // the switch it flips
  engine::Ref<engine::GameObject> _mutedGameObject;  // shown while the type is off

  void Construct(std::shared_ptr<SoundService> soundService) { _soundService = std::move(soundService); }
  void Click();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::shared_ptr<SoundService> _soundService;
};

}  // namespace QuorSubmodules::QuorCommon::Sounds
