// What the board puzzles share: stepped motion (at most speed × frame time a frame, arrived within
// a squared distance of 1e-10) and effect sounds through the game's effect player, a missing clip
// skipped. Shown by the puzzles' tests (sliding_tiles, sliding_blocks, rotating_slots, ...).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector3.h"

namespace boards {

bool Arrived(engine::Vector3 position, engine::Vector3 target);
// One frame's step of `speed` units per second of scaled time toward the target.
engine::Vector3 StepTowards(engine::Vector3 position, engine::Vector3 target, float speed);

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
// A clip drawn uniformly from the list; an empty list plays nothing.
void PlayRandomEffect(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

}  // namespace boards
