// Scene10::ControlPanel: the control panel of scene 10: unlocked while every slider and the dial
// set are; fires Locked/Unlocked then LockChange on every change of that state, and animates
// sliders and dials to the solution (SolveAnim) or back to where they were at the first enable
// (ResetAnim), one animation at a time. Shown by tests/control_panel_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/dial_lock/rotational_locks_set.h"
#include "minigames/slider_locks/scene10_slider.h"
#include "services/sound/play_sound.h"

namespace Scene10 {

class ControlPanel : public engine::Behaviour {
 public:
  bool fireEventsOnStart = false;
  float resetMoveSpeed = 2.f;        // slider local units per second
  float resetRotationSpeed = 180.f;  // dial degrees per second
  std::vector<engine::Ref<PlaySound>> stateChangeSounds;  // sets "locked" / "unlocked"
  engine::Event<bool> LockChange;  // true: the panel became locked
  engine::Event<> Unlocked;
  engine::Event<> Locked;
  engine::Event<> AnimStart;
  engine::Event<> AnimEnd;
  engine::Ref<RotationalLocksSet> rotationalLocksSet;
  std::vector<engine::Ref<Slider>> sliders;
  std::vector<float> sliderInitialLevels;      // local y of each slider at the first enable
  std::vector<float> rotatorInitialRotations;  // local z of each dial, degrees in [0, 360)

  bool IsLocked() const;
  void Initialize();
  void FireEvents(bool locked);
  void LockChanged(bool locked);
  void SolveAnim();
  void ResetAnim();
  void SetInitialPositions();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _initialized = false;
  bool _lastLockState = true;
  bool _animating = false;  // kept apart from the handle: deactivation ends routines first
  engine::Coroutine _anim;

  std::vector<engine::Ref<RotationalLock>> Dials() const;
  void StartAnim(std::vector<float> levels, std::vector<float> angles);
  engine::Routine Animate(std::vector<float> levels, std::vector<float> angles);
};

}  // namespace Scene10
