// Scene10::Slider: a control-panel slider: a SliderBase tested at the handle's own height that
// reports its lock changes through OnLocked/OnUnlocked then OnLockChange(locked) and stores its
// height straight in the preference store. Shown by tests/control_panel_test.cpp.
#pragma once

#include <string>

#include "engine/core/reflect/event.h"
#include "minigames/slider_locks/slider_base.h"

namespace Scene10 {

class Slider : public SliderBase {
 public:
  engine::Event<> OnLocked;
  engine::Event<> OnUnlocked;
  engine::Event<bool> OnLockChange;  // the new Locked

 protected:
  float TestedHeight() const override;
  void LockFlipped() override;
  void StoreHeight(const std::string& key, float y) override;
};

}  // namespace Scene10
