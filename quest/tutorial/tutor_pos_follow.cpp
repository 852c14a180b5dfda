/*
 * Resolves a target on demand and copies its x and y, plus an offset, at the moment setPosMode
 * names.
 */
#include "quest/tutorial/tutor_pos_follow.h"

#include "quest/tutorial/tutor_registries.h"

// A direct transform wins over followId. A failed lookup isn't remembered, so a source that
// registers later is found by a later call.
engine::Transform* TutorPosFollow::FollowTr() {
  if (!_followTr) {
    if (followTransform) {
      _followTr = followTransform;
    } else if (!followId.empty()) {
      if (TutorPosSource* source = TutorPosSource::Find(followId)) _followTr = &source->transform();
    }
  }
  return _followTr.get();
}

void TutorPosFollow::ApplyPosition() {
  engine::Transform* target = FollowTr();
  if (!target) return;
  const engine::Vector3 at = target->position();
  transform().SetPosition({at.x + _offset.x, at.y + _offset.y, transform().position().z});
}

// With no target yet, the offset keeps its initial value.
void TutorPosFollow::Awake() {
  if (keepInitialOffset)
    if (engine::Transform* target = FollowTr()) _offset = transform().position() - target->position();
}

void TutorPosFollow::OnEnable() {
  if (setPosMode == SetPosMode::AtEnable) ApplyPosition();
}

void TutorPosFollow::FixedUpdate() {
  if (setPosMode == SetPosMode::AtFixedUpdate) ApplyPosition();
}

void TutorPosFollow::LateUpdate() {
  if (setPosMode == SetPosMode::AtLateUpdate) ApplyPosition();
}
