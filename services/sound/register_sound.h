// Registers the sound components: the SoundType enum, SoundSource, SoundService,
// ButtonSoundControl, SoundManager and PlaySound; the manager, its source ids and the named
// players reset between runs. Shown by tests/sound_manager_test.cpp and tests/play_sound_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterSoundComponents(engine::TypeRegistry& registry);
