/*
 * Keeps one lock state for a group of sliders and dials, fires events when it changes, and
 * animates the group between positions. OnEnable records the starting positions, Initialize
 * subscribes to the parts, and LockChanged then compares what IsLocked finds with _lastLockState.
 * SolveAnim and ResetAnim share Animate, and _animating keeps two runs from overlapping; the
 * parts' lock states are updated once the movement ends. Disabling the panel midway puts the parts
 * back at their starting positions.
 */
#include "minigames/slider_locks/control_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"

namespace Scene10 {

namespace {

// A dial counts as at its target within this many degrees: the rotation store does not give a
// written angle back bit for bit.
constexpr float kAngleTolerance = 1e-3f;

// DeltaAngle takes the shorter way round, so 359.9995 and 0 differ by 0.0005 and count as the
// same.
bool SameAngle(float a, float b) { return std::abs(engine::Mathf::DeltaAngle(a, b)) < kAngleTolerance; }

void SetLocalY(engine::Transform& t, float y) {
  engine::Vector3 p = t.localPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

void SetLocalZ(engine::Transform& t, float z) {
  const engine::Vector3 e = t.localEulerAngles();
  t.SetLocalEulerAngles({e.x, e.y, z});
}

}  // namespace

std::vector<engine::Ref<RotationalLock>> ControlPanel::Dials() const {
  return rotationalLocksSet ? rotationalLocksSet->locks : std::vector<engine::Ref<RotationalLock>>{};
}

void ControlPanel::OnEnable() {
  // Enabling again after initialization must not overwrite the start values, since the parts may
  // have moved by then. A null entry is stored as 0 to keep the indexes in step.
  if (_initialized) return;
  sliderInitialLevels.clear();
  for (const engine::Ref<Slider>& slider : sliders)
    sliderInitialLevels.push_back(slider ? slider->transform().localPosition().y : 0.f);
  rotatorInitialRotations.clear();
  for (const engine::Ref<RotationalLock>& dial : Dials())
    rotatorInitialRotations.push_back(dial ? dial->transform().localEulerAngles().z : 0.f);
}

void ControlPanel::Start() {
  Initialize();
  if (fireEventsOnStart) FireEvents(_lastLockState);
}

void ControlPanel::Initialize() {
  if (_initialized) return;
  if (rotationalLocksSet) {
    rotationalLocksSet->Initialize();
    rotationalLocksSet->LockChange.AddListener(this, &ControlPanel::LockChanged);
    _lastLockState = rotationalLocksSet->IsLocked();
  }
  for (const engine::Ref<Slider>& slider : sliders) {
    if (!slider) continue;
    slider->OnLockChange.AddListener(this, &ControlPanel::LockChanged);
    slider->Initialize();
    _lastLockState = _lastLockState || slider->Locked;
  }
  _initialized = true;
}

bool ControlPanel::IsLocked() const {
  for (const engine::Ref<Slider>& slider : sliders)
    if (slider && slider->Locked) return true;
  return rotationalLocksSet && rotationalLocksSet->IsLocked();
}

void ControlPanel::LockChanged(bool locked) {
  // The argument is the state of one part. A part that agrees with the panel cannot change it; one
  // that unlocks while another is still locked passes here but is stopped by the second test.
  if (locked == _lastLockState) return;
  const bool now = IsLocked();
  if (now == _lastLockState) return;
  for (const engine::Ref<PlaySound>& sound : stateChangeSounds)
    if (sound) sound->PlayRand(now ? "locked" : "unlocked");
  // Set before the events, so a change caused by a listener is compared with the new state.
  _lastLockState = now;
  FireEvents(now);
}

void ControlPanel::FireEvents(bool locked) {
  if (locked)
    Locked.Invoke();
  else
    Unlocked.Invoke();
  LockChange.Invoke(locked);
}

void ControlPanel::SolveAnim() {
  if (_animating) return;
  std::vector<float> levels;
  for (const engine::Ref<Slider>& slider : sliders)
    levels.push_back(slider && slider->targetLevel ? slider->targetLevel->localPosition().y : 0.f);
  std::vector<float> angles;
  for (const engine::Ref<RotationalLock>& dial : Dials())
    angles.push_back(dial ? PlonUtils::RollValueF(dial->unlockAngle, 0.f, 360.f) : 0.f);
  StartAnim(std::move(levels), std::move(angles));
}

void ControlPanel::ResetAnim() {
  // An inactive object cannot run a coroutine, so the parts are placed at once, without AnimStart
  // or AnimEnd.
  if (!gameObject().activeInHierarchy()) {
    SetInitialPositions();
    return;
  }
  if (!_animating) StartAnim(sliderInitialLevels, rotatorInitialRotations);
}

void ControlPanel::StartAnim(std::vector<float> levels, std::vector<float> angles) {
  // Raised before the start because the routine may fire AnimStart inside StartCoroutine, and a
  // listener could ask for another animation. If no handle comes back the flag is lowered, or
  // later requests would be ignored.
  _animating = true;
  _anim = StartCoroutine(Animate(std::move(levels), std::move(angles)));
  if (!_anim && _animating) _animating = false;
}

engine::Routine ControlPanel::Animate(std::vector<float> levels, std::vector<float> angles) {
  AnimStart.Invoke();
  const std::vector<engine::Ref<RotationalLock>> dials = Dials();
  while (true) {
    bool moved = false;
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < sliders.size() && i < levels.size(); ++i) {
      if (!sliders[i]) continue;
      engine::Transform& t = sliders[i]->transform();
      const float y = t.localPosition().y;
      if (y == levels[i]) continue;
      SetLocalY(t, engine::Mathf::MoveTowards(y, levels[i], dt * resetMoveSpeed));
      moved = true;
    }
    for (std::size_t i = 0; i < dials.size() && i < angles.size(); ++i) {
      if (!dials[i]) continue;
      engine::Transform& t = dials[i]->transform();
      float z = t.localEulerAngles().z;
      // A dial resting at 0 can read as 359.9999. MoveTowards does not wrap, so towards 90 it
      // would turn back through 270 degrees instead of forward through 90.
      if (360.f - z < kAngleTolerance) z = 0.f;
      if (SameAngle(z, angles[i])) continue;
      SetLocalZ(t, engine::Mathf::MoveTowards(z, angles[i], dt * resetRotationSpeed));
      moved = true;
    }
    co_await engine::NextFrame{};
    // The frame is awaited even when nothing moved, so AnimEnd comes at least one frame after
    // AnimStart.
    if (!moved) break;
  }
  for (const engine::Ref<RotationalLock>& dial : dials)
    if (dial) dial->UpdateLockState();
  for (const engine::Ref<Slider>& slider : sliders)
    if (slider) slider->UpdateLockState();
  // Cleared first so that an AnimEnd listener can start the next animation.
  _anim = {};
  _animating = false;
  AnimEnd.Invoke();
}

void ControlPanel::SetInitialPositions() {
  for (std::size_t i = 0; i < sliders.size() && i < sliderInitialLevels.size(); ++i) {
    if (!sliders[i]) continue;
    SetLocalY(sliders[i]->transform(), sliderInitialLevels[i]);
    sliders[i]->UpdateLockState();
  }
  const std::vector<engine::Ref<RotationalLock>> dials = Dials();
  for (std::size_t i = 0; i < dials.size() && i < rotatorInitialRotations.size(); ++i) {
    if (!dials[i]) continue;
    SetLocalZ(dials[i]->transform(), rotatorInitialRotations[i]);
    dials[i]->UpdateLockState();
  }
}

void ControlPanel::OnDisable() {
  // The flag is tested because the handle may already be dead here. A stopped solve also goes back
  // to the start positions, and AnimEnd still pairs with AnimStart.
  if (!_animating) return;
  if (_anim) StopCoroutine(_anim);
  _anim = {};
  _animating = false;
  SetInitialPositions();
  AnimEnd.Invoke();
}

void ControlPanel::OnDestroy() {
  // The listeners are tied to this panel, and the sliders may outlive it.
  for (const engine::Ref<Slider>& slider : sliders)
    if (slider) slider->OnLockChange.RemoveListener(this, &ControlPanel::LockChanged);
  if (rotationalLocksSet) rotationalLocksSet->LockChange.RemoveListener(this, &ControlPanel::LockChanged);
}

}  // namespace Scene10
