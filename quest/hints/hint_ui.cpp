/*
 * Drives the button's animator by comparing curHint, which the hint system pushes, with lastHint,
 * which the previous frame left. Update copies one to the other at its end, so several pushes
 * within a frame cause at most one animation. A press does not use curHint but asks the hint
 * system for its current hint.
 */
#include "quest/hints/hint_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "quest/hints/hint.h"
#include "quest/hints/hint_system.h"
#include "quest/hints/hint_video_ask_ui.h"
#include "quest/hints/solve_puzzle_button.h"

engine::Animator* HintUi::anim() {
  // The flag, not the pointer, marks the lookup as done, so a missing Animator is logged once and
  // the animation calls then do nothing.
  if (!animLookedUp_) {
    animLookedUp_ = true;
    _anim = GetComponent<engine::Animator>();
    if (!_anim) engine::Debug::LogError("HintUi: no Animator on the hint button", this);
  }
  return _anim.get();
}

// While a SolvePuzzleButton is active, a mini-game hint counts as no hint, and Update hides the
// button.
void HintUi::SetHint(Hint* newHint) {
  if (SolvePuzzleButton::ActiveButton() && newHint && newHint->askType == AskType::SolveMinigame)
    curHint.Reset();
  else
    curHint = newHint;
}

void HintUi::Update() {
  const bool hasLast = static_cast<bool>(lastHint);
  const bool hasCur = static_cast<bool>(curHint);
  // A destroyed hint leaves both references empty, which looks like never having had one;
  // isLast_NotNull remembers it, so the button still hides.
  if (isLast_NotNull && !hasLast && !hasCur) {
    HideUi();
    isLast_NotNull = false;
  } else if (!hasLast && hasCur) {
    ShowUi();
  } else if (hasLast && !hasCur) {
    HideUi();
  } else if (hasLast && hasCur && lastHint != curHint) {
    ReShowUi();
  }
  lastHint = curHint;
  isLast_NotNull = static_cast<bool>(lastHint);
}

void HintUi::OnClick() { ProcessHint(HintSystem::inst().currHint.get()); }

void HintUi::ProcessHint(Hint* hint) {
  if (!hint) {
    engine::Debug::LogError("Hint is NULL - ignorring!", this);
    return;
  }
  CallHint(hint);
}

void HintUi::CallHint(Hint* hint) {
  if (!hint) hint = HintSystem::inst().currHint.get();
  if (!hint) return;
  if (hint->askType == AskType::HintSome) {
    hint->CallHint();
    return;
  }
  HintVideoAskUi* dialog = HintVideoAskUi::inst();
  if (!dialog) {
    engine::Debug::LogError("HintUi: no hint dialog for the mini-game hint " + hint->id, this);
    return;
  }
  dialog->ShowOnlyShop = false;
  dialog->SelectView(HintVideoAskUi::ViewType::SolveMinigameFree);
  dialog->ShowImplementation();
}

// OnPersistInit passes true to register the button, and SetUi answers by pushing the current hint;
// OnEnable passes false and leaves the registration alone.
void HintUi::UpdateActivity(bool updateInst) {
  gameObject().SetActive(true);
  if (updateInst) HintSystem::inst().SetUi(this);
}

void HintUi::HideUi() {
  if (engine::Animator* a = anim()) a->SetBool("IsShowned", false);
}

void HintUi::ShowUi() {
  if (engine::Animator* a = anim()) a->SetBool("IsShowned", true);
}

void HintUi::ReShowUi() {
  if (engine::Animator* a = anim()) a->SetTrigger("reshow");
}

void HintUi::PrintSome() {
  engine::Debug::Log(std::string(curHint ? "True" : "False") + ", " + (lastHint ? "True" : "False"));
}

void HintUi::OnPersistInit(PersistGameObject&) { UpdateActivity(true); }

void HintUi::OnEnable() { UpdateActivity(false); }

void HintUi::OnDestroy() {
  HintSystem* system = HintSystem::instIfMade();
  // A button that has been replaced must not clear its successor's registration.
  if (system && system->ui() == this) system->SetUi(nullptr);
}
