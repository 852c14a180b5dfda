// PlayOneShotSound: a sound played once on a new object of its own: the object's new source,
// routed to `output`, plays the clip at once; with a lifetime the object is removed after that
// many seconds of scaled time (a longer clip is cut), without one it stays. Main thread.
// Shown by ../shortcuts/tests/plon_utils_shortcuts_test.cpp and tests/sound_blocks_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

struct OneShotSound {
  std::string name = "Sound";  // of the new object
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1.f;                                     // 0..1
  std::shared_ptr<const engine::AudioMixerGroup> output;  // none: straight to the listener
  std::optional<float> lifetime;                          // seconds of scaled time; none: kept
};

engine::AudioSource& PlayOneShotSound(const OneShotSound& sound);
