/*
 * Writes quest state through the checkpoint manager when ChangeChekpoint is called. Global
 * checkpoints and check-states are written at once; a local-scene checkpoint may be written by a
 * coroutine once the object's animation ends. Without a quest the writes are silently dropped.
 */
#include "quest/checkpoints/abstract_checkpoint_change_object.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/blocks/sound_blocks.h"
#include "foundation/blocks/sound_output.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/root/simple_quest.h"

namespace {

CheckpointManager* Checkpoints() {
  SimpleQuest* quest = SimpleQuest::Instance();
  return quest ? quest->Checkpoints() : nullptr;
}

}  // namespace

void GlobalCheckpointChangeObject::ChangeChekpoint() {
  if (key.empty()) return;
  if (CheckpointManager* checkpoints = Checkpoints()) checkpoints->SetGlobalCheckpoint(key, value);
}

void LocalSceneCheckpointChangeObject::ChangeChekpoint() {
  if (key.empty()) return;
  engine::Animation* animation = GetComponent<engine::Animation>();
  // The delayed road needs a clip to wait for and an active object to run the coroutine on;
  // otherwise the value is written right away.
  if (!animation || ignoreAnimationComponent || !gameObject().activeInHierarchy()) {
    Write();
    return;
  }
  if (pending_.isRunning()) return;
  pending_ = StartCoroutine(WriteAfterAnimation());
}

engine::Routine LocalSceneCheckpointChangeObject::WriteAfterAnimation() {
  engine::Animation* animation = GetComponent<engine::Animation>();
  if (animation) animation->Play();
  // The component is looked up again after each frame because it may be removed during the wait.
  // If it is gone the loop ends, and the sound and the write still follow.
  while (animation && animation->isPlaying()) {
    co_await engine::NextFrame();
    animation = GetComponent<engine::Animation>();
  }
  PlaySoundAfterAnimation();
  Write();
}

void LocalSceneCheckpointChangeObject::Write() {
  if (CheckpointManager* checkpoints = Checkpoints()) checkpoints->SetLocalSceneCheckpoint(key, value);
}

void LocalSceneCheckpointChangeObject::PlaySoundAfterAnimation() {
  if (soundsAfterAnimation.empty()) return;
  // The sounds play on an object of their own, not on this one.
  SoundProcess::PlayOnce(*engine::GameObject::Create("SoundsAfterAnimation"), soundsAfterAnimation,
                         SoundOutput::EffectsGroup());
}

void SqmChangeState::ChangeChekpoint() {
  SetPair(set);
  for (const CheckStatePair& pair : sets) SetPair(pair);
}

void SqmChangeState::SetPair(const CheckStatePair& pair) {
  // An invalid pair is skipped alone; the pairs after it are still written.
  if (!pair.IsValid()) {
    engine::Debug::LogError("Invalid set pair stateKey='" + pair.stateKey + "' stateVal='" + pair.stateVal + "'", this);
    return;
  }
  if (CheckpointManager* checkpoints = Checkpoints()) checkpoints->SetLocalSceneCheckstate(pair.stateKey, pair.stateVal);
}
