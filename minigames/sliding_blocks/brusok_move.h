// The bar board: BrusokMove bars slide along their own x axis until a ray from centerPos2 (tested
// first) or centerPos meets a collider not named like the bar; the main ray meeting "checkWin"
// fires the manager's onWin (once per board) and lets the bar slide on. ChestMiniGameManager refuses other moves
// and turns the back button off while a bar moves. Shown by tests/brusok_move_test.cpp.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/box_collider2d.h"

class ChestMiniGameManager;

class BrusokMove : public engine::Behaviour {
 public:
  engine::Ref<ChestMiniGameManager> manager;
  float speed = 5.f;          // units per second
  float drawLineSize = 1.5f;  // ray length, world units
  engine::Ref<engine::GameObject> centerPos;   // main ray origin
  engine::Ref<engine::GameObject> centerPos2;  // optional origin, tested first
  bool block = false;       // the move has found its end
  bool blockSwipe = false;  // some bar is moving

  // A vertical bar is a horizontal one turned so that its own x axis points up.
  void MoveToRight() { Move(1.f, {1.f, 0.f}); }
  void MoveToLeft() { Move(-1.f, {-1.f, 0.f}); }
  void MoveToUp() { Move(1.f, {0.f, 1.f}); }
  void MoveToDown() { Move(-1.f, {0.f, -1.f}); }

 private:
  void Move(float ownX, engine::Vector2 world) { StartCoroutine(MoveRoutine(ownX, world)); }
  engine::Routine MoveRoutine(float ownX, engine::Vector2 world);
  void RayTest(engine::Vector2 world);
  // The first hit from `origin` not named like this bar, or none.
  engine::GameObject* FirstOther(const engine::GameObject& origin, engine::Vector2 world) const;
};

class ChestMiniGameManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<BrusokMove>> brusoks;
  engine::Event<> onWin;
  engine::Ref<engine::BoxCollider2D> backBtn;  // the scene's back button

  void offAllColliders();
  void onAllColliders();
  // Fires onWin the first time a main ray meets "checkWin".
  void Win();

 private:
  bool won_ = false;
};
