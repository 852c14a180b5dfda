// CircleMiniGameManager: the rotating-disk puzzle's referee. Each hole catches the ball
// ("bounce") once and carries it with its disk; once the ball is in the last hole
// ("bouncePosLast") and every disk is at a target angle, the ball moves to its end position, the
// door disk hides and onWin fires 1.5 s later. Shown by tests/circle_mini_game_manager_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collision2d.h"

class CircleController;

class CircleMiniGameManager : public engine::Behaviour {
 public:
  // Added to every hole at start: catches the ball on trigger entry.
  class HoleForBounce : public engine::Behaviour, public engine::ITriggerHandler2D {
   public:
    engine::Ref<CircleMiniGameManager> manager;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
  };

  std::vector<engine::Ref<engine::Transform>> holeForBounce;
  engine::Ref<engine::GameObject> blocker;  // shown while the ball moves
  std::vector<engine::Ref<CircleController>> Circles;
  bool bounceOnEnd = false;  // the ball is in the last hole
  engine::Event<> onWin;
  engine::Ref<engine::Transform> bounce;        // the ball, with a 2D box collider
  engine::Ref<engine::Transform> endPosBounce;  // the ball's final position
  engine::Ref<engine::GameObject> doorCircle;   // hidden at the win
  std::shared_ptr<engine::AudioClip> bounceDownSound;  // optional
  bool win = false;

  void CheckOnWin();
  engine::Routine Move(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> posToMove);
  engine::Routine MoveEnd(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> posToMove);
  engine::Routine TimerOnWin();

 protected:
  void Start() override;

 private:
  void SetBallCollider(bool enabled);
};
