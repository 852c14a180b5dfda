// MixerOptListener: drives the settings' audio mixer ("VolAll", "VolMus", "VolSnd", in dB) from
// Options and lends its "snd" group to the sound-effect players. It becomes `inst` when its
// persistent object registers; changes reach the mixer only from its first frame on.
// Main thread. Shown by tests/options_test.cpp.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/persist/persist_game_object.h"

class MixerOptListener : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  std::shared_ptr<engine::AudioMixer> soundsMixer;  // resource path of the settings' mixer

  static inline engine::Ref<MixerOptListener> inst;  // the last registered; none before
  bool isMixerStarted = false;                        // set on the first frame

  // The first group of inst's mixer found under "snd"; none without inst, mixer or match (a
  // mixer without the group is warned about once).
  static std::shared_ptr<const engine::AudioMixerGroup> EffectsGroup();

  void OnPersistInit(PersistGameObject& persist) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMusicVolumeChanged(float v);
  void OnSoundsVolumeChanged(float v);
  void OnMuteChanged(float v);
  // Once started: logs change + "(" + value + ")" and sets the parameter.
  void Apply(const char* change, const char* parameter, float value, float decibel);
  void SetMixer(const char* parameter, float decibel);

  bool subscribed_ = false;
  bool effectsGroupMissingWarned_ = false;
};
