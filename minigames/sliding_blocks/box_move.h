// The slot board: a BoxMove block moves along its own axis, with rays along the world direction
// from centerPos deciding its end: an empty "Pos" slot takes it in a glide, anything else stops it.
// SwipeBlocksManager shields the moves and fires OnWin 1 s after every blue block stands on a blue
// target and every yellow on a yellow one. Shown by tests/box_move_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class SwipeBlocksManager;

class BoxMove : public engine::Behaviour {
 public:
  engine::Ref<SwipeBlocksManager> manager;
  float speed = 5.f;           // units per second
  float drawLineSize = 1.5f;   // ray length, world units
  engine::Ref<engine::GameObject> centerPos;  // ray origin, a point inside the block
  engine::Ref<engine::GameObject> myParrent;  // the slot the block stands in
  bool block = false;          // the move has found its end
  std::shared_ptr<engine::AudioClip> moveSound;

  void MoveToRight() { Move({1.f, 0.f, 0.f}, {1.f, 0.f}); }
  void MoveToLeft() { Move({-1.f, 0.f, 0.f}, {-1.f, 0.f}); }
  void MoveToUp() { Move({0.f, 1.f, 0.f}, {0.f, 1.f}); }
  void MoveToDown() { Move({0.f, -1.f, 0.f}, {0.f, -1.f}); }

 protected:
  void Start() override;

 private:
  void Move(engine::Vector3 own, engine::Vector2 world);
  engine::Routine MoveRoutine(engine::Vector3 own, engine::Vector2 world);
  engine::Routine Glide(engine::Ref<engine::GameObject> slot);
  void RayTest(engine::Vector2 world);
};

class SwipeBlocksManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> blueBlocksWinPos;
  std::vector<engine::Ref<engine::GameObject>> yellowBlocksWinPos;
  std::vector<engine::Ref<BoxMove>> blueBlocks;
  std::vector<engine::Ref<BoxMove>> yellowBlocks;
  std::vector<engine::Ref<BoxMove>> AllBlocks;
  engine::Event<> OnWin;
  engine::Ref<engine::GameObject> blockerObj;  // covers the board during moves
  bool win = false;

  void OffAllColliders();
  void OnAllColliders();
  void CheckOnWin();

 private:
  engine::Routine WinLater();
};
