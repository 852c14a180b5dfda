/*
 * Tries SDL first and falls back to the null device, so the caller gets a device either way, bound
 * to the engine passed in.
 */
#include "engine/audio/audio_device.h"

#include <fmt/format.h>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenBestAudioDevice(AudioEngine& engine) {
  std::string error;
  if (std::unique_ptr<SdlAudioDevice> sdl = SdlAudioDevice::Open(engine, error)) {
    Debug::Log(fmt::format("AUDIO: using SDL audio device {}", sdl->name()));
    return sdl;
  }
  Debug::Log("AUDIO: no audio device, running silent");
  return std::make_unique<NullAudioDevice>(engine);
}

}  // namespace engine
