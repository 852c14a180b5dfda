/*
 * Opens an SDL output and lets its audio thread pull sound from the engine. Open fills in the
 * device before starting playback, Callback then mixes on SDL's thread, and Advance does the
 * clean-up on the caller's thread. The engine is held by reference and must outlive the device.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio_engine.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioEngine& engine, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(engine));
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // Just the frequency may differ from the request, so Mix is given have.freq; SDL converts any
  // other difference itself.
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device->device_ == 0) {
    error = SDL_GetError();
    // Balances the init above; the destructor skips its own quit because device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  device->name_ = driver ? driver : "unknown";
  device->frequency_ = have.freq;
  device->channels_ = have.channels;
  // SDL opens devices paused. Starting comes last because Callback divides by channels_ and reads
  // frequency_.
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the audio thread to stop
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Advance(double) { engine_.ReleaseFinished(); }

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // 8192 bytes of stereo float make 1024 frames.
  int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
  device->engine_.Mix(reinterpret_cast<float*>(stream), frames, device->channels_, device->frequency_);
}

}  // namespace engine
