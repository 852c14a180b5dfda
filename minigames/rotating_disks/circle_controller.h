// CircleController: a disk of the rotating-disk puzzle: turns step by step at most maxSpeed degrees
// a second, is solved (unLocked) while near a target angle, carries the segment at its anchors
// (clockwise also the chain of disks behind it) and tells its manager after every angle change.
// Nothing is stored. Shown by tests/circle_controller_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/quaternion.h"
#include "minigames/knobs_shared/range_float.h"
#include "minigames/knobs_shared/rotary_knob.h"

class CircleMiniGameManager;

class CircleController : public RotaryKnob,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
 public:
  engine::Ref<CircleMiniGameManager> manager;
  float maxSpeed = 90.f;  // degrees per second
  engine::Ref<engine::Transform> rightPos;  // probed when turning counter-clockwise
  engine::Ref<engine::Transform> leftPos;   // probed when turning clockwise
  engine::Ref<engine::Transform> line;
  engine::Ref<engine::Transform> line2;
  engine::Ref<engine::Transform> Circle2;
  engine::Ref<engine::Transform> Circle3;
  engine::Quaternion oldRotation;  // world rotation of the last segment picked up
  bool endLineRotate = false;      // the chain is finished
  engine::Ref<engine::Transform> endPos;
  std::string id;                  // not read here
  RangeFloat angleRange{-180.f, 180.f, -180.f, 180.f};  // degrees; editor drawing only
  std::vector<float> unlockAngles{0.f};  // degrees
  float unlockAngleGap = 0.f;            // degrees, full width of each zone
  bool unLocked = false;  // the last SetAngle left the disk in a target zone

  // Local Euler z in [-180, 180); setting turns by the difference through AddAngle.
  float Angle() const;
  void SetAngleProperty(float value) { AddAngle(value - Angle()); }

  CircleController() : RotaryKnob(TurningSound::Unused) {}

  bool IsValidAngle(float angle) const override;
  void AddAngle(float angle) override;
  void SetAngle(float angle);
  void Unlock();
  engine::Routine Move(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> posToMove);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override { PointerProcessingEnd(eventData.pointerId); }
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  void Carry(float angle);
  void CarryCounterClockwise();
  void CarryClockwise();
  void PickUp(engine::Transform& segment, engine::Transform& anchor);
  void DropLine();
  engine::Transform* Parent() const { return transform().parent(); }
};
