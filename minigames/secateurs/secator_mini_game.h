// SecatorMiniGame: secateurs whose hand shuttles between two stops while held. A release closes
// them (at most 2 x moveSpeedMove seconds), plays the cutting animation (whose mark calls
// CheckByRaycast), opens them (at most moveSpeedMove seconds) and brings the hand home. A cut
// drops the first foliage piece found to the left of the probe; after countFoliages pieces the
// green one becomes cuttable and cutting it fires onWin, once. Shown by tests/secateurs_test.cpp.
#pragma once

#include <memory>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_events.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/box_collider2d.h"

class SecatorMiniGame : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Transform> secatorHand;        // the moving hand part
  engine::Ref<engine::Transform> secatorHandMinPos;  // local position: the lower stop
  engine::Ref<engine::Transform> secatorHandMaxPos;  // local position: the upper stop
  engine::Ref<engine::Transform> HandleRotate;       // local rotation: closed
  engine::Quaternion startRot;                       // own local rotation when it starts: open
  bool moveDown = false;                             // the hand travels towards the lower stop
  float moveSpeedMove = 5.f;                         // hand speed / 2 in units per second; closing 2x, opening 1x seconds
  engine::Ref<engine::Animation> useAnim;            // the cutting animation
  engine::Ref<engine::Transform> startCheckPos;      // the probe point
  engine::Ref<engine::Transform> fallenPos;          // where cut pieces rest
  engine::Ref<engine::GameObject> BlockerHandleAnim;  // on from the press until ready again
  engine::Ref<engine::GameObject> BlockerFoliageAnim;  // on while a piece falls
  int countFoliages = 4;                             // pieces still to cut before the green one
  engine::Ref<engine::BoxCollider2D> greenFoliage;   // enabled when countFoliages reaches 0
  engine::Event<> onWin;
  std::shared_ptr<engine::AudioClip> fallSound;      // optional

  void CheckByRaycast();
  void checkAndActivateGreenFoliage();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override { startRot = transform().localRotation(); }

 private:
  bool won_ = false;  // onWin fires for the first piece past the count only
  engine::Routine MoveObj();
  engine::Routine TimerForUp();
  engine::Routine RotateHandle();
  engine::Routine RotateHandleToZero();
  engine::Routine MoveToMinFull();
  engine::Routine FoliageFall(engine::Ref<engine::Transform> piece);
  engine::Routine Turn(engine::Quaternion target, float seconds);
  void MoveToMax();
  void MoveToMin();
  void SetCollider(bool enabled);
};
