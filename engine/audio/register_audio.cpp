/*
 * Describes the audio components to a TypeRegistry, so they can be reached by name. The rolloff
 * enum is registered with its three named values, then the source with its fields and operations,
 * then the listener. Everything goes into the registry passed in; no state is kept here.
 */
#include "engine/audio/register_audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect/type_registry.h"

namespace engine {

void RegisterAudioComponents(TypeRegistry& registry) {
  registry.Enum<AudioRolloffMode>("AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                       {"Linear", AudioRolloffMode::Linear},
                                                       {"Custom", AudioRolloffMode::Custom}});
  // The names are plain strings, separate from the member pointers: renaming a member does not
  // change the name data uses, while changing a string does. A new field stays out of the registry
  // until it gets its own line here.
  registry.Add<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("priority", &AudioSource::priority)
      .Field("panStereo", &AudioSource::panStereo)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("spread", &AudioSource::spread)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("bypassEffects", &AudioSource::bypassEffects)
      .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
      .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
      .Operation("Play", &AudioSource::Play)
      .Operation("PlayDelayed", &AudioSource::PlayDelayed)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
  // The listener is registered by type name alone, with no fields or operations.
  registry.Add<AudioListener>("AudioListener");
}

}  // namespace engine
