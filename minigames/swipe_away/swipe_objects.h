// Flung objects: a SwipeObjectsObjectMiniGame flung by its swipe detectors (MoveRight/MoveLeft)
// speeds to its Right or Left target and is gone, stored under "MiniGameSwipe" + game + object
// name; SwipeObjectsMiniGame hides the gone ones at start and, once all are gone, enables
// keyCollider and fires onWin (again at every start). Shown by tests/swipe_objects_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/physics2d/box_collider2d.h"

class SwipeObjectsObjectMiniGame;

class SwipeObjectsMiniGame : public engine::Behaviour {
 public:
  static constexpr const char* kPrefix = "MiniGameSwipe";

  std::vector<engine::Ref<SwipeObjectsObjectMiniGame>> Objects;
  engine::Ref<engine::BoxCollider2D> keyCollider;  // enabled once all are gone
  engine::Ref<engine::GameObject> BacktBtn;        // the scene's back button
  engine::Ref<engine::GameObject> Blocker;         // shown while an object flies
  std::string nameThisGame;                        // the game's name in preference keys
  engine::Event<> onWin;

  void Check();
  void OffColliders();
  void OnColliders();

 protected:
  void Start() override;
};

class SwipeObjectsObjectMiniGame : public engine::Behaviour {
 public:
  static constexpr float kStartSpeed = 15.f;  // world units per second
  static constexpr float kSpeedUp = 0.5f;     // added to the speed every frame
  static constexpr float kTurn = 1.f;         // degrees per frame

  bool statusDropped = false;
  engine::Ref<SwipeObjectsMiniGame> manager;
  engine::Ref<engine::GameObject> Right;  // targets: their positions and rotations are used
  engine::Ref<engine::GameObject> Left;
  int NewSortOrder = 0;  // sorting order while it flies
  std::vector<std::shared_ptr<engine::AudioClip>> sndMove;

  void MoveRight();
  void MoveLeft();
  void Drop();
  void SaveStatus();
  void showBackBtn();
  void hideBackBtn();

 private:
  engine::Routine Fling(engine::Ref<engine::GameObject> target);
};
