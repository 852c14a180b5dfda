// Resource loaders of the audio module: AudioClip from <path>.wav, else <path>.ogg, and
// AudioMixer from <path>.mixer.json. A missing file gives none and logs nothing; one that cannot
// be read or decoded gives none and one error naming "Resources/<path><extension>".
// Shown by tests/audio_resources_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

void RegisterAudioLoaders(ResourceCache& resources);

}  // namespace engine
