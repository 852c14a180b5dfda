// The linked sliding-tile board: ItemSwipe tiles of any layout, each knowing the tiles in the
// cells next to it; a tap on a tile beside the blank slides it there. ItemSwipeManager shuffles
// with a fixed walk of the blank at creation and fires OnWin solveDelay seconds after the move
// that puts every tile on a target place; a reset during that delay is ignored. Shown by
// tests/item_swipe_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/vector3.h"
#include "quest/triggers/click_triggers.h"

class ItemSwipe : public OnColliderClick {
 public:
  bool isBlank = false;
  std::vector<engine::Ref<ItemSwipe>> connections;  // tiles in the neighbouring cells now
  std::vector<engine::Ref<engine::GameObject>> myTruePos;  // target places (same parent as the tile)
  std::vector<engine::Vector3> myTruePosOnStart;           // their local positions, at the first frame
  engine::Vector3 myStartPos;
  std::vector<engine::Ref<ItemSwipe>> myStartConnections;

  void ResetMe();

 protected:
  void Start() override;
};

class ItemSwipeManager : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  float solveDelay = 1.f;       // seconds of game time between the winning move and OnWin
  int shuffleIterations = 20;   // moves of the shuffle
  float itemsMoveSpeed = 10.f;  // local units per second
  std::shared_ptr<engine::AudioClip> moveSound;
  std::vector<engine::Ref<ItemSwipe>> items;  // every tile, the blank included
  bool initialized = false;
  bool Solved = false;  // set in the scene: not shuffled
  engine::Ref<engine::GameObject> Blocker;
  engine::Event<> OnWin;

  void Initialize();
  void OnItemClick(ItemSwipe* item);
  void ResetGame();
  static void SwapConnections(ItemSwipe* lhs, ItemSwipe* rhs);
  static void SwapPositions(ItemSwipe* lhs, ItemSwipe* rhs);
  bool IsItemsOnRightPositions() const;
  bool isSliding() const { return moveItemCoroutine.isRunning(); }
  ItemSwipe* selected() const { return selectedItem.get(); }

  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine MoveItem(ItemSwipe* item, ItemSwipe* blank);
  void Shuffle();
  void StopSlide();
  void Win();

  engine::Coroutine moveItemCoroutine;
  engine::Ref<ItemSwipe> selectedItem;
  // The slide in motion: its blank and the blank's cell, to undo an interrupted move.
  engine::Ref<ItemSwipe> slideBlank_;
  engine::Vector3 slideTarget_;
  bool inMotion_ = false;
  bool winPending_ = false;  // the winning move is made and its delay runs
};
