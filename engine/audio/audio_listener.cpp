/*
 * Forwards each static call to the engine of the current AudioSystem, so pause and volume live
 * there and are shared by all listeners.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

bool AudioListener::pause() { return Current<AudioSystem>().engine().listenerPaused(); }

void AudioListener::SetPause(bool paused) { Current<AudioSystem>().engine().SetListenerPaused(paused); }

float AudioListener::volume() { return Current<AudioSystem>().engine().listenerVolume(); }

void AudioListener::SetVolume(float volume) { Current<AudioSystem>().engine().SetListenerVolume(volume); }

}  // namespace engine
