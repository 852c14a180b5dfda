/*
 * Runs audio once per frame and ties the lifetimes of engine, device and sources together. The
 * source list holds plain pointers that Attach adds and Detach removes, so a source must detach
 * before it dies; at shutdown the system instead tells the remaining sources to forget it.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_loaders.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/context.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> OpenDevice(AudioEngine& engine, AudioOutput output) {
  if (output == AudioOutput::Best) return OpenBestAudioDevice(engine);
  return std::make_unique<NullAudioDevice>(engine);
}

}  // namespace

// OpenDevice takes engine_ by reference, which works because engine_ is declared before device_
// and so is already constructed.
AudioSystem::AudioSystem(AudioOutput output) : device_(OpenDevice(engine_, output)), scope_(this) {}

AudioSystem::AudioSystem(AudioOutput output, StandIn)
    : device_(OpenDevice(engine_, output)), scope_(CurrentSlot<AudioSystem>::instance) {}

AudioSystem::~AudioSystem() {
  for (AudioSource* source : sources_) source->Forget();
}

void AudioSystem::EarlyUpdate() {
  double seconds = Time::unscaledDeltaTime();
  // Pushing before the device advances lets this frame's field changes apply to the audio it
  // produces. Ticking afterwards lets sources observe the new positions and start due plays.
  for (AudioSource* source : sources_) source->Push(engine_);
  device_->Advance(seconds);
  for (AudioSource* source : sources_) source->Tick(engine_, seconds);
}

void AudioSystem::Attach(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Detach(AudioSource& source) { std::erase(sources_, &source); }

template <>
AudioSystem& DefaultInstance<AudioSystem>() {
  // Built on first use and kept until the program exits.
  static AudioSystem system(AudioOutput::Null, AudioSystem::StandIn{});
  return system;
}

AudioSystem& InstallAudio(Context& context, AudioOutput output) {
  RegisterAudioLoaders(context.resources());
  return context.AddOwnedSystem(std::make_unique<AudioSystem>(output));
}

}  // namespace engine
