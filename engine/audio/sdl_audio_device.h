// SdlAudioDevice: the SDL2 audio device (48 kHz stereo float asked; SDL converts to whatever
// the card takes), with the engine's Mix called from SDL's audio thread. Only mixing runs
// there; Advance frees finished one-shots on the main thread. Lacks: device change and
// recapture after the card goes away. Shown by tests/audio_device_test.cpp (dummy driver).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kFrequency = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kBufferFrames = 1024;

  // nullptr with the reason in error when SDL has no audio device to give.
  static std::unique_ptr<SdlAudioDevice> Open(AudioEngine& engine, std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string name() const override { return name_; }
  void Advance(double seconds) override;

  int frequency() const { return frequency_; }  // as opened
  int channels() const { return channels_; }

 private:
  explicit SdlAudioDevice(AudioEngine& engine) : engine_(engine) {}
  static void Callback(void* self, std::uint8_t* stream, int bytes);  // audio thread

  AudioEngine& engine_;
  std::string name_;
  std::uint32_t device_ = 0;  // SDL's id; 0 until opened
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace engine
