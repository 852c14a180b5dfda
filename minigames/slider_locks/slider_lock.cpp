/*
 * Connects a slider's lock flips to its group, which recounts on each flip and starts one delayed
 * win.
 */
#include "minigames/slider_locks/slider_lock.h"

#include "engine/core/transform.h"
#include "foundation/progress/utils.h"

float SliderLock::TestedHeight() const { return unlockLevel ? unlockLevel->position().y : transform().position().y; }

void SliderLock::LockFlipped() {
  if (manager) manager->Check();
}

void SliderLock::StoreHeight(const std::string& key, float y) { Custom::Utils::SetProgressF(key, "", y); }

void SliderLockManager::Check() {
  int unlocked = 0;
  for (const engine::Ref<SliderLock>& slider : sliders)
    if (slider && !slider->Locked) ++unlocked;
  // A null entry counts in the size but never as unlocked, so it blocks the win; an empty list
  // completes at the first Check.
  if (won_ || unlocked != static_cast<int>(sliders.size())) return;
  won_ = true;
  StartCoroutine(Timer());
}

engine::Routine SliderLockManager::Timer() {
  if (Blocker) Blocker->SetActive(true);
  co_await engine::WaitForSeconds(2.f);
  OnWin.Invoke();
}
