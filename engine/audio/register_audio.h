// Scene-data registration of the audio components: "AudioSource" with its fields, the
// AudioRolloffMode enum and the operations Play, PlayDelayed, Stop, Pause and UnPause, and
// "AudioListener". The app and tests call it once per registry.
// Shown by tests/audio_resources_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterAudioComponents(TypeRegistry& registry);

}  // namespace engine
