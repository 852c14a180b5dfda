// Voice: the playback state of one sound (a source's clip or a one-shot) and the code that
// mixes it or moves it on with the clock. Plain data: AudioEngine owns voices and locks around
// every use, so a Voice itself is not thread-safe. Shown by tests/audio_engine_test.cpp.
#pragma once

#include <memory>

#include "engine/audio/fwd.h"

namespace engine {

// What the owner of a voice controls.
struct VoiceSettings {
  std::shared_ptr<const AudioClip> clip;
  std::shared_ptr<const AudioMixerGroup> group;  // null: bypasses the mixer
  float volume = 1.f;  // linear gain, 0..1
  float pitch = 1.f;   // playback speed, 0..3; 2 plays twice as fast and an octave up
  bool loop = false;
  bool mute = false;   // keeps playing, silently
  bool ignoreListenerPause = false;   // plays on while the listener is paused
  bool ignoreListenerVolume = false;  // not scaled by the listener volume

  bool operator==(const VoiceSettings&) const = default;
};

struct Voice {
  static constexpr float kMaxPitch = 3.f;

  VoiceSettings settings;
  double position = 0.0;  // clip frames from the start; fractional under pitch or resampling
  bool playing = false;   // started and neither stopped nor at its end; stays true while paused
  bool paused = false;
  bool ended = false;     // reached the clip end by itself since the last Play
  bool oneShot = false;   // the engine frees it once it stops

  bool isPlaying() const { return playing && !paused; }
  double time() const;  // seconds into the clip

  void Play();
  void Stop();  // and rewind
  // Adds the voice into out (interleaved, channels wide, at rate frames per second) scaled by
  // gain, and moves it on by those frames. Allocates nothing and never logs.
  void MixInto(float* out, int frames, int channels, int rate, float gain);
  // Moves a playing voice on by seconds without producing sound; ends or loops as MixInto does.
  void Advance(double seconds);

 private:
  bool WrapOrEnd();  // false once the voice ended
};

}  // namespace engine
