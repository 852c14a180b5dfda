// The picture circles: each PicPuzzleMiniGameCircle turns the pieces of its three slots one slot on
// per press (backward while the manager's ChangedRotate is set), at once; PicPuzzleMiniGameManager
// fires onWin once forWinCirclesActive circles are right. PicPuzzleMiniGameBtnChangeRotate flips the
// direction and the circles' arrows. Shown by tests/pic_puzzle_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

class PicPuzzleMiniGameManager;

class PicPuzzleMiniGameCircle : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<PicPuzzleMiniGameManager> Manager;
  bool activeStatus = false;  // every slot holds its expected piece
  std::vector<engine::Ref<engine::GameObject>> positions;  // exactly three slots
  std::vector<int> forWinPositions;                        // three expected piece numbers
  std::shared_ptr<engine::AudioClip> soundPlay;

  void RotationRight();
  void RotationLeft();
  void Check();
  void OnCollider();
  void OffCollider();
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

class PicPuzzleMiniGameManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<PicPuzzleMiniGameCircle>> Circles;
  bool ChangedRotate = false;  // circles turn backward
  engine::Event<> onWin;
  int forWinCirclesActive = 5;  // right circles needed

  void ChangeRotation();
  void CheckAll();
  void OffAllCollider();
  void OnAllCollider();
};

class PicPuzzleMiniGameBtnChangeRotate : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<PicPuzzleMiniGameManager> Manager;

  void OnPointerDown(engine::PointerEventData& eventData) override;
};
