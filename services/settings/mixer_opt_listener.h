// MixerOptListener: holds the settings' audio mixer; the last one created is `inst`. This is the
// part the sound players rely on (the mixer and its "snd" group); the settings' volume handling
// builds on it. Main thread. Shown by services/sound/tests/sound_manager_test.cpp.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class MixerOptListener : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioMixer> soundsMixer;  // resource path of the settings' mixer

  static inline engine::Ref<MixerOptListener> inst;  // the last created; none before

  // The first group of inst's mixer found under "snd"; none without inst, mixer or match.
  static std::shared_ptr<const engine::AudioMixerGroup> EffectsGroup();

 protected:
  void Awake() override { inst = this; }
};
