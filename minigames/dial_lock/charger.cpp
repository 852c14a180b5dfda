/*
 * Turns pointer movement around a centre into rotation of the parent object and adds the accepted
 * degrees up until the crank is charged. A pointer press takes hold of one pointer, and each of
 * its drags passes the angle since the previous one to AddAngle. Update then fades the sound in or
 * out by the flag that the drag left behind.
 */
#include "minigames/dial_lock/charger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "minigames/knobs_shared/pointer_world_point.h"
#include "minigames/knobs_shared/rotary_knob.h"

// Looked up on first use too, so a drag before Start finds it. Without a parent the crank measures
// around itself and counts the angle but turns nothing.
engine::Transform* Charger::Parent() {
  if (!_parent) _parent = transform().parent();
  return _parent.get();
}

void Charger::Start() { _parent = transform().parent(); }

void Charger::OnEnable() {
  if (rotationSound) {
    rotationSound->volume = 0.f;
    rotationSound->pitch = 1.f;
  }
}

void Charger::OnDisable() {
  _pointerId = INVALID_POINTER_ID;
  if (rotationSound) rotationSound->Stop();
}

engine::Vector3 Charger::ParentToPointer(const engine::PointerEventData& eventData) {
  engine::Transform* parent = Parent();
  const engine::Vector3 centre = parent ? parent->position() : transform().position();
  return PointerWorldPoint(eventData, centre.z) - centre;
}

void Charger::OnPointerDown(engine::PointerEventData& eventData) {
  if (_pointerId != INVALID_POINTER_ID) return;
  _pointerDragLastDirection = ParentToPointer(eventData);
  _pointerId = eventData.pointerId;
}

void Charger::OnDrag(engine::PointerEventData& eventData) {
  if (eventData.pointerId != _pointerId) return;
  const engine::Vector3 now = ParentToPointer(eventData);
  const float angle = RotaryKnob::SignedDragAngle(_pointerDragLastDirection, now);
  _pointerDragLastDirection = now;
  AddAngle(angle);
  _draggedLastFrame = true;
}

void Charger::PointerProcessingEnd(int pointerId) {
  if (pointerId == _pointerId) _pointerId = INVALID_POINTER_ID;
}

bool Charger::IsValidAngle(float angle) const {
  switch (direction) {
    case Direction::Clock_wise: return angle < 0.f;
    case Direction::Counterclock_wise: return angle > 0.f;
    case Direction::Any: break;
  }
  return angle != 0.f;
}

void Charger::AddAngle(float angle) {
  if (!IsValidAngle(angle)) return;
  const float dt = engine::Time::deltaTime();
  if (rotationSound && dt > 0.f) {
    // A turn of 3 degrees in 0.02 s is 150 degrees per second and gives about 0.83. The limits are
    // reached at 90 and 198 degrees per second.
    const float s = engine::Mathf::Clamp(std::abs(angle / dt) / 180.f, 0.5f, 1.1f);
    rotationSound->pitch += (s - rotationSound->pitch) * engine::Mathf::Clamp01(dt * soundFadeSpeed);
  }
  if (engine::Transform* parent = Parent())
    parent->SetLocalEulerAngles({0.f, 0.f, parent->localEulerAngles().z + angle});
  if (_isCharged) return;
  _rotationSum += std::abs(angle);
  if (_rotationSum > angleToCharge) {
    // Set before the event, so a listener that calls AddAngle cannot fire it again. Exactly
    // angleToCharge is not yet enough.
    _isCharged = true;
    Charged.Invoke();
  }
}

void Charger::Update() {
  if (rotationSound) {
    engine::AudioSource& sound = *rotationSound;
    const float step = engine::Time::deltaTime() * soundFadeSpeed;
    if (_draggedLastFrame) {
      if (!sound.isPlaying()) sound.Play();
      sound.volume = std::min(1.f, sound.volume + step);
    } else if (sound.isPlaying()) {
      sound.volume = std::max(0.f, sound.volume - step);
      if (sound.volume <= 0.f) sound.Pause();
    }
  }
  // Cleared each frame, so the sound fades out as soon as a frame passes without a drag.
  _draggedLastFrame = false;
}
