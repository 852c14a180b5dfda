/*
 * Stateless helpers for movement, timing and sound; callers keep the positions and times and pass
 * them in on each call.
 */
#include "minigames/games_shared/puzzle_steps.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "services/sound/sound_manager.h"

namespace PuzzleSteps {

// The limit applies to the squared length, so it means closer than 0.00001 units.
bool Arrived(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

engine::Vector3 Step(engine::Vector3 current, engine::Vector3 target, float speed) {
  return engine::Vector3::MoveTowards(current, target, speed * engine::Time::deltaTime());
}

float Progress(float begin, float end, float now) {
  // Avoids dividing by zero. A turn of no length stays at 0, so a caller cannot wait for it to
  // reach 1.
  if (begin == end) return 0.f;
  return engine::Mathf::Clamp01((now - begin) / (end - begin));
}

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) SoundManager::Instance()->Play(clip);
}

void PlayRandom(const Clips& clips) {
  if (clips.empty()) return;
  Play(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

}  // namespace PuzzleSteps
