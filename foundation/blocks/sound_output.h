// SoundOutput: the slots through which the foundation's sound blocks find the mixer group for
// sound effects and the game's effect player. The services layer fills them in
// InstallServicesSlots; empty, sounds bypass the mixer and effect plays are dropped. Main thread.
// Shown by blocks/tests/sound_blocks_test.cpp and motion/tests/fade_in_direction_test.cpp.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

class SoundOutput {
 public:
  using GroupProvider = std::function<std::shared_ptr<const engine::AudioMixerGroup>()>;

  static void SetEffectsGroupProvider(GroupProvider provider) { provider_() = std::move(provider); }
  // The effects group ("snd" of the settings' mixer); none when no provider or no group.
  static std::shared_ptr<const engine::AudioMixerGroup> EffectsGroup() {
    return provider_() ? provider_()() : nullptr;
  }

  using EffectPlayer = std::function<void(std::shared_ptr<engine::AudioClip>)>;
  static void SetEffectPlayer(EffectPlayer player) { player_() = std::move(player); }
  // One effect through the game's effect player; nothing for no clip or no player.
  static void PlayEffect(std::shared_ptr<engine::AudioClip> clip) {
    if (clip && player_()) player_()(std::move(clip));
  }

 private:
  static EffectPlayer& player_() {
    static EffectPlayer player;
    return player;
  }
  static GroupProvider& provider_() {
    static GroupProvider provider;
    return provider;
  }
};
