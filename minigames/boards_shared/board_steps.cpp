/*
 * Small stateless helpers: a puzzle calls StepTowards each frame and tests the result with
 * Arrived, while both effect functions end in the shared sound manager and stay silent without
 * one.
 */
#include "minigames/boards_shared/board_steps.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "services/sound/sound_manager.h"

namespace boards {

// Compares squared lengths to avoid a square root; 1e-10 squared means 0.00001 units.
bool Arrived(engine::Vector3 position, engine::Vector3 target) { return (position - target).sqrMagnitude() < 1e-10f; }

engine::Vector3 StepTowards(engine::Vector3 position, engine::Vector3 target, float speed) {
  return engine::Vector3::MoveTowards(position, target, speed * engine::Time::deltaTime());
}

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->Play(clip);
}

void PlayRandomEffect(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (clips.empty()) return;
  // The list size is the upper bound, which relies on Range excluding it.
  PlayEffect(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

}  // namespace boards
