/*
 * Turns pointer drags and device tilt into angle steps for a knob. Both paths end in AddAngle and
 * set _draggedLastFrame, which UpdateRotationSound reads and clears to play or fade the turning
 * sound. One pointer at a time owns the knob, from TakePointer until PointerProcessingEnd with the
 * same id. Enabling starts the tilt routine and disabling stops it, while the start angle is read
 * only once unless forced.
 */
#include "minigames/knobs_shared/rotary_knob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/knobs_shared/pointer_world_point.h"
#include "services/settings/options.h"

engine::Vector3 RotaryKnob::ToWorldPoint(const engine::PointerEventData& eventData) const {
  return PointerWorldPoint(eventData, transform().position().z);
}

// Signed angle from s to c in degrees, positive counter-clockwise: (1, 0) to (0, 1) gives 90, (1,
// 0) to (0, -1) gives -90, and exact opposites give 180. A pointer on the centre has no direction
// and yields 0. The clamp keeps rounding from pushing the cosine past 1, where acos returns NaN.
float RotaryKnob::SignedDragAngle(engine::Vector3 s, engine::Vector3 c) {
  const double lengths = std::sqrt(double{s.sqrMagnitude()} * double{c.sqrMagnitude()});
  if (lengths < 1e-15) return 0.f;
  const double cosine = std::clamp(double{engine::Vector3::Dot(s, c)} / lengths, -1.0, 1.0);
  const float unsignedAngle = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
  return engine::Vector3::Cross(s, c).z >= 0 ? unsignedAngle : -unsignedAngle;
}

void RotaryKnob::OnEnable() {
  MuteRotationSound();
  Initialize(false);
}

void RotaryKnob::OnDisable() {
  StopTrackAcceleration();
  // The sound is stopped only in the Played mode; otherwise it is left as it is.
  if (_turningSound == TurningSound::Played && rotationSound) rotationSound->Stop();
  PointerProcessingEnd(_pointerId);
}

void RotaryKnob::Initialize(bool force) {
  // Comes before the early return because disabling stops the routine, so each later enable has to
  // start it again.
  StartTrackAcceleration();
  if (_initialized && !force) return;
  const float angle = StartAngle();
  // A knob whose starting angle is not valid begins locked.
  _locked = !IsValidAngle(angle);
  _pointerId = INVALID_POINTER_ID;
  _initialized = true;
  OnInitialized(angle);
}

float RotaryKnob::StartAngle() {
  const engine::Vector3 euler = transform().localEulerAngles();
  transform().SetLocalEulerAngles(euler);
  return euler.z;
}

void RotaryKnob::PointerProcessingEnd(int pointerId) {
  if (pointerId == _pointerId) _pointerId = INVALID_POINTER_ID;
}

float RotaryKnob::CurrentAngle() const { return transform().localEulerAngles().z; }

engine::Vector3 RotaryKnob::CentreToPointer(const engine::PointerEventData& eventData) const {
  return ToWorldPoint(eventData) - transform().position();
}

void RotaryKnob::StartTrackAcceleration() {
  // Does nothing while a routine is running, so repeated calls never stack two tilt loops.
  if (trackAcceleration && !_accelerationRoutine.isRunning() && gameObject().activeInHierarchy()) _accelerationRoutine = StartCoroutine(TrackAcceleration());
}

void RotaryKnob::StopTrackAcceleration() {
  if (_accelerationRoutine) StopCoroutine(_accelerationRoutine);
  _accelerationRoutine = {};
}

void RotaryKnob::MuteRotationSound() {
  if (rotationSound) rotationSound->volume = 0.f;
}

bool RotaryKnob::TakePointer(const engine::PointerEventData& eventData) {
  // The first pointer keeps the knob; a second finger is refused until the first is let go.
  if (_pointerId != INVALID_POINTER_ID || !trackPointer) return false;
  _pointerDragStartDirection = CentreToPointer(eventData);
  _pointerId = eventData.pointerId;
  return true;
}

bool RotaryKnob::DragHeldPointer(const engine::PointerEventData& eventData, bool sincePress) {
  if (eventData.pointerId != _pointerId || !trackPointer) return false;
  const engine::Vector3 now = CentreToPointer(eventData);
  const float angle = SignedDragAngle(_pointerDragStartDirection, now);
  // With sincePress the angle is the total from the press; otherwise the reference moves along and
  // it is the last step. A pointer going from 0 to 10 to 30 degrees gives 10 and 30, or 10 and 20.
  if (!sincePress) _pointerDragStartDirection = now;
  AddAngle(angle);
  _draggedLastFrame = true;
  return true;
}

// Has to run before the new angle is applied, since the turn is measured from CurrentAngle().
void RotaryKnob::PitchToTurnSpeed(float targetAngle) {
  const float dt = engine::Time::deltaTime();
  if (!rotationSound || !modifyPitch || dt <= 0.f) return;
  // The turn of this step, the short way round: a drag measured from [-180, 180) against a
  // present angle in [0, 360) is not a full turn per frame.
  const float turned = engine::Mathf::DeltaAngle(CurrentAngle(), targetAngle);
  // Turning 6 degrees in 0.02 s is 300 a second; against an expected 400 the target pitch is 0.75.
  // Slow turns stop at 0.5, fast ones at 1.
  const float s = engine::Mathf::Clamp(std::abs(turned / dt) / expectingRotationSpeed, 0.5f, 1.f);
  rotationSound->pitch += (s - rotationSound->pitch) * engine::Mathf::Clamp01(dt * soundFadeSpeed);
}

bool RotaryKnob::InUnlockRange(float angle, float unlockAngle, float gap, float secondAddition) {
  if (PlonUtils::AngleInRage(angle, unlockAngle, gap)) return true;
  // A second try with the angle shifted: 170 plus 180 is 350, tested as -10. A secondAddition of 0
  // switches it off.
  return secondAddition != 0.f &&
         PlonUtils::AngleInRage(PlonUtils::RollValueF(angle + secondAddition, -180.f, 180.f), unlockAngle, gap);
}

bool RotaryKnob::InAnyUnlockZone(float angle, const std::vector<float>& unlockAngles, float gap) {
  for (float e : unlockAngles)
    if (PlonUtils::AngleInRage(angle, e, gap)) return true;
  return false;
}

void RotaryKnob::UpdateRotationSound() {
  if (rotationSound) {
    engine::AudioSource& sound = *rotationSound;
    if (_draggedLastFrame) {
      if (!sound.isPlaying()) sound.Play();
      sound.volume = 1.f;
    } else if (sound.isPlaying()) {
      // At a soundFadeSpeed of 2, full volume fades out in half a second.
      sound.volume = std::max(0.f, sound.volume - engine::Time::deltaTime() * soundFadeSpeed);
      if (sound.volume <= 0.f) sound.Pause();
    }
  }
  // Cleared on each call, so the sound holds only while drags or tilt keep setting it.
  _draggedLastFrame = false;
}

engine::Routine RotaryKnob::TrackAcceleration() {
  constexpr float kMaxDeviation = 0.333f;
  float baseline = engine::Input::acceleration().x;
  float smoothed = 0.f;
  co_await engine::NextFrame{};
  const ObservableValue<bool>& useTilt = Options::inst().useAccelerometer;
  while (true) {
    if (!trackAcceleration) {
      // The handle is cleared on the way out, so tracking can be started afresh later.
      _accelerationRoutine = {};
      co_return;
    }
    if (enabled() && useTilt.Value()) {
      const float x = engine::Input::acceleration().x;
      // The rest position follows a large tilt: from 0, an x of 0.5 moves it to 0.167. The
      // deviation thus stays within 0.333, and the target within about 1 either way.
      if (std::abs(x - baseline) > kMaxDeviation) baseline = x - baseline >= 0 ? x - kMaxDeviation : x + kMaxDeviation;
      const float target = 3.f * (x - baseline);
      const float dt = engine::Time::deltaTime();
      smoothed += (target - smoothed) * engine::Mathf::Clamp01(dt * accelerationSensitivity);
      smoothed = engine::Mathf::Clamp(smoothed, -1.f, 1.f);
      // Small tilts are ignored here, but smoothing goes on beneath the threshold. The minus sign
      // makes a tilt towards positive x turn the knob clockwise when accelerationRotation is
      // positive.
      if (std::abs(smoothed) > accelerationThreshold) {
        AddAngle(accelerationRotation * -smoothed * dt);
        _draggedLastFrame = true;
      }
    }
    co_await engine::NextFrame{};
  }
}
