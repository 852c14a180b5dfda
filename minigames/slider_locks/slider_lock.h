// SliderLock and SliderLockManager: vertical slider locks in a group. A slider is unlocked while
// its unlockLevel marker stands in the band around targetLevel and tells its group of every
// change; when every slider is unlocked the group shows Blocker and fires OnWin 2 s later (the
// first completion only). Shown by tests/slider_lock_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/slider_locks/slider_base.h"

class SliderLockManager;

class SliderLock : public SliderBase {
 public:
  engine::Ref<SliderLockManager> manager;

 protected:
  float TestedHeight() const override;
  void LockFlipped() override;
  void StoreHeight(const std::string& key, float y) override;
};

class SliderLockManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<SliderLock>> sliders;
  engine::Event<> OnWin;
  engine::Ref<engine::GameObject> Blocker;  // shown from the moment the group is complete

  void Check();
  engine::Routine Timer();

 private:
  bool won_ = false;  // the group was complete once
};
