// Checkpoint change objects: scene components that write quest state when ChangeChekpoint runs
// (a trigger on their object, an event field, an animation event). The local-scene writer waits
// for its object's animation first when it has one and plays its sounds before the write; the
// state setter writes check-state pairs in order. An empty key writes nothing.
// Shown by tests/change_objects_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "quest/checkpoints/check_state_pair.h"

class AbstractCheckpointChangeObject : public engine::Behaviour {
 public:
  std::string key;     // the checkpoint
  bool value = false;  // the value written

  virtual void ChangeChekpoint() = 0;
};

class GlobalCheckpointChangeObject final : public AbstractCheckpointChangeObject {
 public:
  void ChangeChekpoint() override;
};

class LocalSceneCheckpointChangeObject final : public AbstractCheckpointChangeObject {
 public:
  bool ignoreAnimationComponent = false;  // write at once even with an animation
  std::vector<std::shared_ptr<engine::AudioClip>> soundsAfterAnimation;  // played in order

  // With an animation on the active object: plays its default clip and writes when it ends;
  // a call while that write is pending adds nothing.
  void ChangeChekpoint() override;
  void PlaySoundAfterAnimation();

 private:
  engine::Routine WriteAfterAnimation();
  void Write();

  engine::Coroutine pending_;
};

class SqmChangeState final : public AbstractCheckpointChangeObject {
 public:
  CheckStatePair set;                // written first
  std::vector<CheckStatePair> sets;  // then these, in order

  void ChangeChekpoint() override;
  // Writes the check-state of a valid pair, whatever its kind; an invalid one is logged.
  void SetPair(const CheckStatePair& pair);
};
