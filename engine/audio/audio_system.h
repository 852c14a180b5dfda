// AudioSystem: the audio frame system of an engine context, owning the AudioEngine and the
// device, and the current instance while it lives. EarlyUpdate pushes the sources' fields to
// their voices, advances the device by Time::unscaledDeltaTime(), then starts due delayed plays
// and refreshes what the sources report. Shown by tests/audio_source_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/fwd.h"
#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"

namespace engine {

enum class AudioOutput {
  Null,  // no sound; play time follows the frame clock (tests, headless runs)
  Best,  // the SDL device when one opens, else null; logs which
};

class AudioSystem final : public FrameSystem {
 public:
  explicit AudioSystem(AudioOutput output);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioEngine& engine() { return engine_; }
  AudioDevice& device() { return *device_; }

  void EarlyUpdate() override;

  // Sources attach on first use and detach when destroyed; those still attached when the
  // system ends lose their voices.
  void Attach(AudioSource& source);
  void Detach(AudioSource& source);

 private:
  AudioEngine engine_;
  std::unique_ptr<AudioDevice> device_;  // declared after engine_, so it ends first
  std::vector<AudioSource*> sources_;
  CurrentScope<AudioSystem> scope_;

  struct StandIn {};
  // The stand-in of DefaultInstance: it never becomes the current system.
  AudioSystem(AudioOutput output, StandIn);
  friend AudioSystem& DefaultInstance<AudioSystem>();
};

// Without an installed system: a null-device system that no frame advances, so the listener
// statics work and sources play but never move on.
template <>
AudioSystem& DefaultInstance<AudioSystem>();

// Registers the audio loaders on the context's resources and adds its AudioSystem.
AudioSystem& InstallAudio(Context& context, AudioOutput output);

}  // namespace engine
