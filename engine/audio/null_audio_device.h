// NullAudioDevice: no sound; Advance moves every voice on by the frame time, so play time,
// loops, clip ends and one-shot frees behave as with a mixing device, deterministically.
// Lacks: any output. Shown by tests/audio_device_test.cpp.
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(AudioEngine& engine) : engine_(engine) {}

  std::string name() const override { return "null"; }
  void Advance(double seconds) override;

 private:
  AudioEngine& engine_;
};

}  // namespace engine
