// LockPickMiniGameController: one pick of the lock. A tap pushes the pin of the slot where the
// pick stands up to strengthUpPart (never lowering it) and steps the pick to its next stop; a
// tap with no next stop resets the whole lock. A big pick steps together with the pick it
// carries. Steps run on the pick for timeMove seconds. Shown by tests/lock_pick_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/physics2d/box_collider2d.h"

class LockPickMiniGameManager;

class LockPickMiniGameController : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<LockPickMiniGameManager> manager;
  std::vector<engine::Ref<engine::Transform>> PositionsForMove;  // stops; 0 is home, k before slot k
  int curPos = 0;          // the stop where the pick stands = the slot it works on
  int curPosForMove = 1;   // the next stop
  float moveSpeed = 5.f;   // world units per second
  float timeMove = 0.5f;   // seconds of one step
  engine::Ref<engine::BoxCollider2D> collider;  // the pick's own tap area
  int strengthUpPart = 1;  // the level this pick pushes a pin to
  bool isBig = false;
  engine::Ref<LockPickMiniGameController> child;   // the pick a big pick carries
  engine::Ref<LockPickMiniGameController> parent;  // on a carried pick, the big one
  bool isDown = false;     // works the lower row
  std::shared_ptr<engine::AudioClip> soundPlay;  // optional, at every step
  engine::Ref<engine::AudioSource> failSound;    // played when a reset sends the pick home

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void StartCor();
  void ResetPos();
  engine::Routine Move(engine::Ref<engine::Transform> target, float speed, bool reset);

  bool HasNextStop() const { return curPosForMove < static_cast<int>(PositionsForMove.size()); }

 private:
  void SetColliders(bool enabled);
};
