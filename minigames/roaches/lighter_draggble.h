// lighterDraggble: one roach. Left alone it wanders around its place; a drag gives its body the
// finger's speed; after a release its colliders go off for the slide, and it runs home, or rests
// under the glass for secondToLeave seconds and then escapes to the leave point and home.
// lighterRoach, on its first child, marks it under the glass ("potGlass") or not ("outPot").
// Shown by tests/roaches_test.cpp.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "quest/triggers/a_clickable_behaviour.h"

class LightersRoseMiniGameManager;

class lighterDraggble : public AClickableBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
 public:
  engine::Ref<LightersRoseMiniGameManager> Manager;
  engine::Vector3 fingerStart;
  engine::Vector3 fingerOffset;
  engine::Vector3 newVelocity;         // units per second
  engine::Ref<engine::Rigidbody2D> rb;  // looked up when it starts
  bool clickOn = true;                 // a press records the finger start
  engine::Vector3 startPos;            // its place, taken when it starts
  float SpeedRoach = 2.f;              // units per second running home or away
  bool onPot = false;                  // under the glass
  float secondToLeave = 3.f;           // seconds under the glass before it escapes
  std::shared_ptr<engine::AudioClip> leaveSound;  // optional

  void MoveRoach();
  void LeaveRoach();
  // Its own circle collider and its first child's.
  void SetColliders(bool enabled);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine WaitToMove(float seconds);
  engine::Routine RandMove();
  engine::Routine WalkTo(engine::Vector3 target);
  engine::Routine MoveRoachCor(engine::Vector3 target, bool offColliders);
  engine::Routine WaitToLeave();
  engine::Routine SecToOffColliders();
  engine::Routine SecToOnColliders();
};

class lighterRoach : public engine::Behaviour, public engine::ITriggerHandler2D {
 public:
  engine::Ref<lighterDraggble> parrentRoach;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
