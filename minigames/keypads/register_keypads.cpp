/*
 * Ties the string names used in scene data to the C++ members: fields can be filled in by a scene,
 * and operations can be called by its event bindings. The strings are a contract with that data,
 * so renaming a C++ member is harmless while changing its string is not. Receivers nested in a
 * class are registered under dotted names.
 */
#include "minigames/keypads/register_keypads.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/keypads/alternate_clicks.h"
#include "minigames/keypads/button_password_activate.h"
#include "minigames/keypads/code_lock.h"
#include "minigames/keypads/hand_controller.h"
#include "minigames/keypads/simultaneous_pressing.h"

void RegisterKeypads(engine::TypeRegistry& registry) {
  // The spelling "Lenght" is part of the name that scenes write. Values loaded into curText and
  // curLenght do not last, because Start clears both through ResetText.
  registry.Add<CodeLock>("CodeLock")
      .Field("onWin", &CodeLock::onWin)
      .Field("onBad", &CodeLock::onBad)
      .Field("playSound", &CodeLock::playSound)
      .Field("numbers", &CodeLock::numbers)
      .Field("winText", &CodeLock::winText)
      .Field("winText_2", &CodeLock::winText_2)
      .Field("curText", &CodeLock::curText)
      .Field("maxLenght", &CodeLock::maxLenght)
      .Field("curLenght", &CodeLock::curLenght)
      .Field("text", &CodeLock::text)
      .Field("changeColorWhenPress", &CodeLock::changeColorWhenPress)
      .Field("customLetter", &CodeLock::customLetter)
      .Operation("AddNumb", &CodeLock::AddNumb)
      .Operation("AddCustom", &CodeLock::AddCustom)
      .Operation("Check", &CodeLock::Check)
      .Operation("ResetText", &CodeLock::ResetText)
      .Operation("OffAllCollider", &CodeLock::OffAllCollider)
      .Operation("OnAllCollider", &CodeLock::OnAllCollider);
  // Start adds these receivers and fills in both fields, so a scene need not list them.
  registry.Add<CodeLock::Number>("CodeLock.Number")
      .Field("manager", &CodeLock::Number::manager)
      .Field("myNumb", &CodeLock::Number::myNumb);

  using Panel = ButtonPasswordActivate;
  // Unlike CodeLock, this panel does not reset in Start, so a loaded curLenght counts: with 2
  // loaded and maxLenght 4, the second press is judged.
  registry.Add<Panel>("ButtonPasswordActivate")
      .Field("onWin", &Panel::onWin)
      .Field("onBad", &Panel::onBad)
      .Field("soundPlay", &Panel::soundPlay)
      .Field("btnEnter", &Panel::btnEnter)
      .Field("numbers", &Panel::numbers)
      .Field("winText", &Panel::winText)
      .Field("winText_2", &Panel::winText_2)
      .Field("curText", &Panel::curText)
      .Field("maxLenght", &Panel::maxLenght)
      .Field("curLenght", &Panel::curLenght)
      .Field("changeColorWhenPress", &Panel::changeColorWhenPress)
      .Operation("AddNumb", &Panel::AddNumb)
      .Operation("Check", &Panel::Check)
      .Operation("ResetText", &Panel::ResetText)
      .Operation("OffAllCollider", &Panel::OffAllCollider)
      .Operation("OnAllCollider", &Panel::OnAllCollider);
  registry.Add<Panel::Number>("ButtonPasswordActivate.Number")
      .Field("manager", &Panel::Number::manager)
      .Field("myNumb", &Panel::Number::myNumb);
  registry.Add<Panel::EnterBtn>("ButtonPasswordActivate.EnterBtn").Field("manager", &Panel::EnterBtn::manager);

  // Check called by name judges the marks as they stand, without a tap, and starts the win when
  // all are set.
  registry.Add<AlternateClicks>("AlternateClicks")
      .Field("TrueButtons", &AlternateClicks::TrueButtons)
      .Field("FailButtons", &AlternateClicks::FailButtons)
      .Field("OnWin", &AlternateClicks::OnWin)
      .Field("backBtn", &AlternateClicks::backBtn)
      .Field("playSound", &AlternateClicks::playSound)
      .Operation("ResetGame", &AlternateClicks::ResetGame)
      .Operation("Check", &AlternateClicks::Check);
  // A receiver is a wrong spot unless trueBtn is set, which is why Start sets it for one list
  // only.
  registry.Add<AlternateClicks::Button>("AlternateClicks.Button")
      .Field("manager", &AlternateClicks::Button::manager)
      .Field("trueBtn", &AlternateClicks::Button::trueBtn);

  // The receiver list is left out because Start builds it from objectForClick.
  registry.Add<SimultaneousPressing>("SimultaneousPressing")
      .Field("EventOnPressedAll", &SimultaneousPressing::EventOnPressedAll)
      .Field("objectForClick", &SimultaneousPressing::objectForClick)
      .Operation("Check", &SimultaneousPressing::Check);
  registry.Add<SimultaneousPressing::OnClickCollider>("SimultaneousPressing.OnClickCollider")
      .Field("Manager", &SimultaneousPressing::OnClickCollider::Manager)
      .Field("pressed", &SimultaneousPressing::OnClickCollider::pressed);

  // soldiersCount is the number of hits left, which OnHit counts down, so a scene with a single
  // soldier sets it to 1. The remembered target and the hand's home position are not registered:
  // they are set while the game runs.
  registry.Add<HandController>("HandController")
      .Field("moveTime", &HandController::moveTime)
      .Field("handAnimTransform", &HandController::handAnimTransform)
      .Field("playHurtAnim", &HandController::playHurtAnim)
      .Field("hurtBehaviour_soldier1", &HandController::hurtBehaviour_soldier1)
      .Field("hurtBehaviour_soldier2", &HandController::hurtBehaviour_soldier2)
      .Field("onAllSoldiersDefeted", &HandController::onAllSoldiersDefeted)
      .Field("soldiersCount", &HandController::soldiersCount)
      .Operation("OnHit", &HandController::OnHit)
      .Operation("OnHitEnd", &HandController::OnHitEnd);
}
