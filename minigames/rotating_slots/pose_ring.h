// Pose rings: a press turns the ring 360 / posesCount degrees (integer division) on about z, over
// 0.5 s (door ring) or `delay` (glass) of game time, collider off and blocker shown meanwhile.
// DoorCirclesMiniGameManager fires onWin when its four markers read "w", "b", "e", "y";
// GlassesMiniGameManager checks for exactly three upright glasses. Shown by tests/pose_ring_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/circle_collider2d.h"
#include "quest/triggers/a_clickable_behaviour.h"

class DoorCirclesMiniGameManager;
class GlassesMiniGameManager;

class DoorCirclesMiniGameController : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  enum class CirclePos { Up = 0, Middle = 1, Down = 2 };

  engine::Ref<DoorCirclesMiniGameManager> manager;
  int pose = 0;        // current pose index
  int posesCount = 4;  // poses per full turn
  CirclePos circlePos = CirclePos::Up;
  std::shared_ptr<engine::AudioClip> playSound;
  engine::Ref<engine::CircleCollider2D> collider;  // its own, found at start
  engine::Quaternion origRot;                      // world rotation at start
  std::vector<engine::Quaternion> poses;

  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  engine::Routine Turn();
};

class DoorCirclesMiniGameManager : public engine::Behaviour {
 public:
  // Four markers fill six references: childUpCircle2 and childMiddleCircle1 name the same one,
  // and so do childMiddleCircle2 and childDownCircle1.
  engine::Ref<engine::GameObject> childUpCircle1, childUpCircle2;
  engine::Ref<engine::GameObject> childMiddleCircle1, childMiddleCircle2;
  engine::Ref<engine::GameObject> childDownCircle1, childDownCircle2;
  engine::Ref<engine::GameObject> circleUp, circleMiddle, cicleDown;
  engine::Ref<engine::GameObject> tempCircle;     // neutral parent of the markers
  engine::Ref<engine::GameObject> BlockCollider;  // shown while a ring turns
  engine::Event<> onWin;
  engine::Event<> onWinAfterSec;
  float secAfterWin = 1.5f;  // seconds of game time from onWin to onWinAfterSec

  void toTemp();
  void CheckWin();
  // The ring's two markers become its children, so that they turn with it.
  void Carry(DoorCirclesMiniGameController::CirclePos ring);
  // After a turn of the ring: the markers it carried trade their references.
  void Exchange(DoorCirclesMiniGameController::CirclePos ring);

 private:
  engine::Routine WinLater();
  bool won_ = false;  // the markers read the winning names once
};

class GlassesMiniGamePart : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  int pose = 0;
  int posesCount = 4;
  float delay = 0.5f;  // seconds of game time per turn
  engine::Quaternion origRot;
  std::vector<engine::Quaternion> poses;
  engine::Ref<engine::CircleCollider2D> collider;
  engine::Ref<engine::GameObject> myCircle;  // takes the glass's rotation when a turn ends
  engine::Ref<engine::GameObject> blocker;   // shown while it turns

  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  engine::Routine Turn();
};

class GlassesMiniGameManager : public engine::Behaviour {
 public:
  // Added to the tumbler at start: its press starts the check.
  class GlassesMiniGameTumbler : public engine::Behaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<GlassesMiniGameManager> Manager;
    bool enable = false;  // presses count
    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  engine::Ref<engine::GameObject> tumbler;  // becomes the check button
  engine::Event<> OnClick;
  engine::Event<> OnContinue;
  engine::Event<> OnWin;
  std::vector<engine::Ref<GlassesMiniGamePart>> parts;
  engine::Ref<GlassesMiniGameTumbler> colliderOnClick;

  void OffAllCollider();
  void OnAllCollider();
  void CheckOnWin();

 protected:
  void Start() override;
};
