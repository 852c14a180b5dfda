// The slot-ring box: BoxMiniGameBtnRotate buttons (or SwapBlocks buttons in swap mode, which
// alternate between two slot lists) shift the pieces of their slots one slot on; 0.2 s after the
// shift BoxMiniGameManager checks its groups and fires onWin once origCheck2 groups are right.
// Shown by tests/box_mini_game_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "quest/triggers/a_clickable_behaviour.h"

class BoxMiniGameManager;

class BoxMiniGameBtnRotate : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<BoxMiniGameManager> Manager;
  std::vector<engine::Ref<engine::GameObject>> positions;  // slots in turning order
  float speedRotate = 5.f;  // units per second
  bool rotateBtn = false;   // a press also plays `animation`
  engine::Ref<engine::Animation> animation;
  bool offOnEnable = false;  // false: enabling resets the icon (first child)
  std::shared_ptr<engine::AudioClip> soundPlay;

  void RotationRight();
  void OnCollider();
  void OffCollider();
  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
};

class SwapBlocks : public AClickableBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<BoxMiniGameManager> Manager;
  std::vector<engine::Ref<engine::GameObject>> positionsH;
  std::vector<engine::Ref<engine::GameObject>> positionsV;
  float speedRotate = 5.f;  // units per second
  bool rotateBtn = false;
  engine::Ref<engine::Animation> animation;
  bool offOnEnable = false;
  std::shared_ptr<engine::AudioClip> soundPlay;  // played with the animation only
  bool right = false;  // the next press turns positionsH
  std::shared_ptr<engine::AnimationClip> rightClip;
  std::shared_ptr<engine::AnimationClip> leftClip;

  void RotationRight();  // turns positionsH
  void RotationLeft();   // turns positionsV
  void OnCollider();
  void OffCollider();
  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
};

class BoxMiniGameManager : public engine::Behaviour {
 public:
  struct CheckObj {
    std::vector<engine::Ref<engine::GameObject>> positions;
    std::vector<int> positionsForWin;  // expected piece number per slot
    engine::Ref<engine::GameObject> checkObj;  // shown while the group is right
    bool activeStatus = false;
  };

  std::vector<engine::Ref<BoxMiniGameBtnRotate>> Btns;
  std::vector<engine::Ref<SwapBlocks>> swapBtns;
  bool swapMode = false;  // swapBtns are in use
  engine::Event<> onWin;
  engine::Ref<engine::GameObject> BackBtn;
  std::vector<CheckObj> checkObjs;
  int origCheck = 3;   // right slots a group needs, exactly
  int origCheck2 = 6;  // right groups the board needs

  void OffAllCollider();
  void OnAllCollider();
  void CheckForWin();
  // Shifts the slots and checks 0.2 s after the last piece has arrived.
  void Shift(engine::Behaviour& host, const std::vector<engine::Ref<engine::GameObject>>& slots, float speed);

 private:
  engine::Routine CheckLater();
  bool won_ = false;
};
