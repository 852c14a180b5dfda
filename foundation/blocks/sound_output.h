// SoundOutput: the slot through which the foundation's sound blocks find the mixer group for
// sound effects. The settings layer fills it when it registers; empty, sounds bypass the mixer.
// Main thread. Shown by blocks/tests/sound_blocks_test.cpp.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_mixer.h"

class SoundOutput {
 public:
  using GroupProvider = std::function<std::shared_ptr<const engine::AudioMixerGroup>()>;

  static void SetEffectsGroupProvider(GroupProvider provider) { provider_() = std::move(provider); }
  // The effects group ("snd" of the settings' mixer); none when no provider or no group.
  static std::shared_ptr<const engine::AudioMixerGroup> EffectsGroup() {
    return provider_() ? provider_()() : nullptr;
  }

 private:
  static GroupProvider& provider_() {
    static GroupProvider provider;
    return provider;
  }
};
