// PuzzleSteps: the small rules the drag and cutting games share: stepped moves that land exactly
// on their target, timed-turn progress of game time, and one-shot sounds through the game's effect
// player (a missing clip or an empty list plays nothing). Main thread. Shown by the games' tests.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector3.h"

namespace PuzzleSteps {

using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

// True when the squared distance is below 1e-10.
bool Arrived(engine::Vector3 a, engine::Vector3 b);
// One step of at most speed x scaled frame time towards target.
engine::Vector3 Step(engine::Vector3 current, engine::Vector3 target, float speed);
// clamp01((now - begin) / (end - begin)); 0 when begin equals end.
float Progress(float begin, float end, float now);

void Play(const std::shared_ptr<engine::AudioClip>& clip);
// One clip drawn uniformly from the list.
void PlayRandom(const Clips& clips);

}  // namespace PuzzleSteps
