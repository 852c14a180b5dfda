// The two woods of the saw game: WoodMiniGameAccelerometer slides along x by the device's tilt
// (smoothed by coef) while untouched and while the saw is up; WoodMiniGameWithoutAccel follows
// the finger's offset since the press, sending a lowered saw back up. Both stay within their local x range.
// Shown by tests/saw_wood_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "quest/triggers/a_clickable_behaviour.h"

class SawMiniGameController;

class WoodMiniGameAccelerometer : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
 public:
  engine::Ref<SawMiniGameController> sawController;
  float speed = 1.f;   // units per second per g of acceleration
  float minX = -1.f;   // local x range
  float maxX = 1.f;
  float coef = 10.f;   // g per second the smoothed value follows the device
  float accel = 0.f;   // smoothed x acceleration, g
  bool touched = false;

  // The tilt routine; ends once the wood is touched or the saw is down.
  engine::Routine Moved();
  // Starts Moved unless it already runs (one copy moves the wood at its speed).
  void StartMoved();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override { StartMoved(); }

 private:
  engine::Coroutine moved_;
};

class WoodMiniGameWithoutAccel : public AClickableBehaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
 public:
  engine::Ref<SawMiniGameController> sawController;
  engine::Vector3 fingerStart;
  engine::Vector3 fingerOffset;
  engine::Vector3 newVelocity;
  bool clickOn = true;
  float minX = -1.f;  // local x range
  float maxX = 1.f;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  engine::Vector3 pressLocal_;  // the wood's local position at the press
};
