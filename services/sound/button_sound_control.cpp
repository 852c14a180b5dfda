/*
 * Connects a button's click to the on/off state of one sound type. The listener is held only while
 * the component is enabled, and enabling also refreshes the muted object, which catches changes
 * made in the meantime.
 */
#include "services/sound/button_sound_control.h"

#include "engine/ui/button.h"
#include "services/general/scene_injection.h"

namespace QuorSubmodules::QuorCommon::Sounds {

void ButtonSoundControl::Awake() {
  // A service given earlier through Construct is kept.
  if (!_soundService) General::Installers::InjectFromAppContainer(*this);
}

void ButtonSoundControl::OnEnable() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &ButtonSoundControl::Click);
  Refresh();
}

void ButtonSoundControl::OnDisable() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(this, &ButtonSoundControl::Click);
}

void ButtonSoundControl::Click() {
  if (!_soundService) return;
  SoundSettings& settings = _soundService->Settings();
  settings.SetState(_soundType, !settings.GetStateOf(_soundType));
  Refresh();
  // Played after the flip, so the service already has the new state.
  _soundService->Play("ui-click", SoundType::Sfx);
}

void ButtonSoundControl::Refresh() {
  if (!_soundService || !_mutedGameObject) return;
  _mutedGameObject->SetActive(!_soundService->Settings().GetStateOf(_soundType));
}

}  // namespace QuorSubmodules::QuorCommon::Sounds
