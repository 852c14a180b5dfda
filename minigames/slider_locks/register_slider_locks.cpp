/*
 * Enters both slider puzzles in the type registry: the slider lock with its manager, and the
 * Scene10 slider with its control panel. The two slider types share the entries of SliderBase
 * through AddSliderFields, and each then adds its own.
 */
#include "minigames/slider_locks/register_slider_locks.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/slider_locks/control_panel.h"
#include "minigames/slider_locks/scene10_slider.h"
#include "minigames/slider_locks/slider_lock.h"

namespace {

// T must derive from SliderBase, as the member pointers belong to that base and are registered
// anew for each concrete type. A field added here reaches both sliders. The builder is returned so
// the caller can go on chaining the type's own fields.
template <class T>
engine::TypeBuilder<T> AddSliderFields(engine::TypeBuilder<T> type) {
  type.Field("id", &SliderBase::id)
      .Field("upBound", &SliderBase::upBound)
      .Field("lowBound", &SliderBase::lowBound)
      .Field("targetLevel", &SliderBase::targetLevel)
      .Field("unlockLevel", &SliderBase::unlockLevel)
      .Field("unlockLevelGap", &SliderBase::unlockLevelGap)
      .Field("tickSound", &SliderBase::tickSound)
      .Field("startPos", &SliderBase::startPos)
      .Field("initialized", &SliderBase::initialized)
      .Field("lastTickPos", &SliderBase::lastTickPos)
      .Operation("Initialize", &SliderBase::Initialize)
      .Operation("UpdateLockState", &SliderBase::UpdateLockState);
  return type;
}

}  // namespace

void RegisterSliderLocks(engine::TypeRegistry& r) {
  AddSliderFields(r.Add<SliderLock>("SliderLock")).Field("manager", &SliderLock::manager);
  r.Add<SliderLockManager>("SliderLockManager")
      .Field("sliders", &SliderLockManager::sliders)
      .Field("OnWin", &SliderLockManager::OnWin)
      .Field("Blocker", &SliderLockManager::Blocker)
      .Operation("Check", &SliderLockManager::Check);

  // The registered name has a dot where C++ has a scope operator; scene data must use the dotted
  // form.
  AddSliderFields(r.Add<Scene10::Slider>("Scene10.Slider"))
      .Field("OnLocked", &Scene10::Slider::OnLocked)
      .Field("OnUnlocked", &Scene10::Slider::OnUnlocked)
      .Field("OnLockChange", &Scene10::Slider::OnLockChange);
  // sliderInitialLevels and rotatorInitialRotations are public but have no entry: OnEnable clears
  // and refills them at run time, so stored values would be lost.
  r.Add<Scene10::ControlPanel>("Scene10.ControlPanel")
      .Field("fireEventsOnStart", &Scene10::ControlPanel::fireEventsOnStart)
      .Field("resetMoveSpeed", &Scene10::ControlPanel::resetMoveSpeed)
      .Field("resetRotationSpeed", &Scene10::ControlPanel::resetRotationSpeed)
      .Field("stateChangeSounds", &Scene10::ControlPanel::stateChangeSounds)
      .Field("LockChange", &Scene10::ControlPanel::LockChange)
      .Field("Unlocked", &Scene10::ControlPanel::Unlocked)
      .Field("Locked", &Scene10::ControlPanel::Locked)
      .Field("AnimStart", &Scene10::ControlPanel::AnimStart)
      .Field("AnimEnd", &Scene10::ControlPanel::AnimEnd)
      .Field("rotationalLocksSet", &Scene10::ControlPanel::rotationalLocksSet)
      .Field("sliders", &Scene10::ControlPanel::sliders)
      .Operation("Initialize", &Scene10::ControlPanel::Initialize)
      .Operation("FireEvents", &Scene10::ControlPanel::FireEvents)
      .Operation("LockChanged", &Scene10::ControlPanel::LockChanged)
      .Operation("SolveAnim", &Scene10::ControlPanel::SolveAnim)
      .Operation("ResetAnim", &Scene10::ControlPanel::ResetAnim)
      .Operation("SetInitialPositions", &Scene10::ControlPanel::SetInitialPositions);
}
