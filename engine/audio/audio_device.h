// AudioDevice: where an AudioEngine's voices go. NullAudioDevice moves them on with the clock
// (tests, headless runs); SdlAudioDevice mixes them into the sound card. The engine must
// outlive the device. OpenBestAudioDevice logs which one it chose.
// Shown by tests/audio_device_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/fwd.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::string name() const = 0;
  // Once per frame on the main thread with the real (unscaled) frame time in seconds. Frees
  // finished one-shots; the null device also moves the voices on here.
  virtual void Advance(double seconds) = 0;
};

// The SDL device when one opens, else the null device. Logs one line:
// "AUDIO: using SDL audio device <name>" or "AUDIO: no audio device, running silent".
std::unique_ptr<AudioDevice> OpenBestAudioDevice(AudioEngine& engine);

}  // namespace engine
