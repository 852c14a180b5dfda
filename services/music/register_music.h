// Registers the music player "MusicPlayer". Shown by tests/music_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterMusicComponents(engine::TypeRegistry& registry);
