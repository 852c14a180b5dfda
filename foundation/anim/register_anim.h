// Registers the animation blocks: PlayAnim, PulseBySin, AnimCallback, AnimationRepeater,
// ParticleCallbackOnEnd and AfterAutoAnimationSoundPlay. Shown by tests/anim_blocks_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterAnimComponents(engine::TypeRegistry& registry);
