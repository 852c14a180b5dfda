/*
 * Supplies the hooks SliderBase calls during restore, drag and disable; Locked is updated before
 * LockFlipped runs, so listeners already see the new state.
 */
#include "minigames/slider_locks/scene10_slider.h"

#include "engine/core/prefs.h"
#include "engine/core/transform.h"

namespace Scene10 {

float Slider::TestedHeight() const { return transform().position().y; }

void Slider::LockFlipped() {
  if (Locked)
    OnLocked.Invoke();
  else
    OnUnlocked.Invoke();
  OnLockChange.Invoke(Locked);
}

void Slider::StoreHeight(const std::string& key, float y) { engine::Prefs::SetFloat(key, y); }

}  // namespace Scene10
