// HintUi: the hint button below the persistent interface. The hint system pushes the current
// hint (SetHint); each frame the button shows itself ("IsShowned"), re-shows ("reshow") or hides
// by comparing with the previous frame. A press gives an ordinary hint at once and opens the
// dialog's free mini-game view for a mini-game hint. Shown by tests/hint_ui_test.cpp.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/persist/persist_game_object.h"

class Hint;

class HintUi final : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  engine::Ref<Hint> curHint;
  engine::Ref<Hint> lastHint;
  bool isLast_NotNull = false;

  // The animator on the button's object, looked up once.
  engine::Animator* anim();

  void SetHint(Hint* newHint);
  void OnClick();
  void ProcessHint(Hint* hint);
  void CallHint(Hint* hint);
  void UpdateActivity(bool updateInst);
  void HideUi();
  void ShowUi();
  void ReShowUi();
  void PrintSome();

  void OnPersistInit(PersistGameObject& persist) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> _anim;
  bool animLookedUp_ = false;
};
