// HandController: a tap game. A tap plays the strike, disables the tap area and flies the hand
// above the tapped point; the soldier under the point (if any) is struck when the animation
// calls OnHit, and at OnHitEnd the hand flies home and the area is enabled again. Hits are
// counted: onAllSoldiersDefeted fires when soldiersCount reaches 0. Shown by tests/tap_patterns_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider2d.h"
#include "foundation/anim/play_anim.h"
#include "foundation/blocks/action_behaviour.h"

class HandController : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  float moveTime = 0.5f;  // seconds of one hand flight
  engine::Ref<engine::Transform> handAnimTransform;
  engine::Ref<PlayAnim> playHurtAnim;  // calls OnHit and OnHitEnd at its marks
  engine::Ref<ActionBehaviour> hurtBehaviour_soldier1;  // each soldier needs a 2D collider
  engine::Ref<ActionBehaviour> hurtBehaviour_soldier2;
  engine::Event<> onAllSoldiersDefeted;
  engine::Ref<engine::Collider2D> _collider;  // the tap area's own
  engine::Ref<ActionBehaviour> hittedSoldier;
  engine::Vector3 handInitialPosition;
  int soldiersCount = 2;  // hits still needed

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnHit();
  void OnHitEnd();
  void MoveHand(engine::Vector3 target);

 protected:
  void Awake() override;

 private:
  engine::Routine Flight(engine::Vector3 target);
  static bool Strikes(const engine::Ref<ActionBehaviour>& soldier, engine::Vector2 point);

  engine::Coroutine flight_;
};
