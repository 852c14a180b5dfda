// himLabGame: the chemistry set. A tap on an ingredient or tool plays its clip; the clips call
// the steps below at their marks, and each step grows the recipe curKey by a letter ("R" red,
// "B" blue or green made, "S" heating, "M" powder mixed in, "W" a heap swept) or plays a
// failure clip. The brew is done at "RSBSMWW" (the recipe the checks lead to; "BMYFXHIL" is
// also taken): Hint shows exactly then, and only then does the foliage clip reach FoliageEnd,
// which fires OnWin.
// Shown by tests/him_lab_game_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"

class himLabGame;

// An ingredient or tool: a tap plays its clip on the game's animation.
class himLabItem : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<himLabGame> manager;
  std::shared_ptr<engine::AnimationClip> clip;

  void SetManager(himLabGame* game) { manager = game; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
};

class himLabGame : public engine::Behaviour {
 public:
  static constexpr const char* kSolution = "BMYFXHIL";
  static constexpr const char* kBrewed = "RSBSMWW";  // the only full recipe the steps can form

  engine::Ref<engine::Animation> animation;  // plays every clip of the set
  engine::Ref<engine::GameObject> red;
  engine::Ref<engine::GameObject> blue;
  engine::Ref<engine::GameObject> green;
  engine::Ref<engine::GameObject> bubbles;
  engine::Ref<engine::GameObject> bubbles2;
  engine::Ref<engine::GameObject> powderInBottle;
  engine::Ref<engine::GameObject> powderLeft;
  engine::Ref<engine::GameObject> powderRight;
  engine::Ref<engine::GameObject> bottleSwiper;
  std::vector<engine::Ref<himLabItem>> items;
  std::string curKey;  // the recipe so far
  std::shared_ptr<engine::AnimationClip> makeGreen;
  std::shared_ptr<engine::AnimationClip> blueFail;
  std::shared_ptr<engine::AnimationClip> redFail;
  std::shared_ptr<engine::AnimationClip> burnFail;
  std::shared_ptr<engine::AnimationClip> mixtureFail;
  std::shared_ptr<engine::AnimationClip> foliageBack;
  std::shared_ptr<engine::AnimationClip> swipeLeft;
  std::shared_ptr<engine::AnimationClip> swipeRight;
  engine::Event<> OnWin;
  bool swiped = false;  // which way SwipeBottle goes next
  engine::Ref<engine::GameObject> Hint;

  void Initialize();
  // The current clip becomes `clip`, then it plays; an empty clip plays nothing.
  void PlayClip(const std::shared_ptr<engine::AnimationClip>& clip);

  void RedInBottle();
  void BlueInBottle();
  void Seethe();
  void MakeGreen();
  void CheckGreenBlue();
  void CheckGreenRed();
  void CheckBurn();
  void CheckMixture();
  void Mixtured();
  void SwipedLeft();
  void SwipedRight();
  void Clear();
  void CheckOnLiquidInBottle();
  void FoliageCheck();
  void FoliageEnd();
  void SwipeBottle();
  void CheckHintStatus();

 protected:
  void Awake() override { Initialize(); }

 private:
  void Append(const char* letter) { curKey += letter; }
  bool Done() const { return curKey == kSolution || curKey == kBrewed; }
  void Swept(const engine::Ref<engine::GameObject>& heap);
};
