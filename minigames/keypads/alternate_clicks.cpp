/*
 * Start puts a Button receiver on the spots of both lists, and each tap goes through Tapped, which
 * either clears the board with ResetGame or marks the spot and calls Check. No separate progress
 * is stored: the active state of the mark objects is the record that Check reads. A complete set
 * hands over to the Timer coroutine, which raises OnWin.
 */
#include "minigames/keypads/alternate_clicks.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"

namespace {

// A null spot and a spot without children both give null, which Check counts as unmarked.
engine::GameObject* Mark(const engine::Ref<engine::GameObject>& spot) {
  if (!spot || spot->transform().childCount() == 0) return nullptr;
  return &spot->transform().GetChild(0)->gameObject();
}

void SetSpot(const engine::Ref<engine::GameObject>& spot, bool marked, bool colliderOn) {
  if (engine::GameObject* mark = Mark(spot)) mark->SetActive(marked);
  if (!spot) return;
  if (auto* polygon = spot->GetComponent<engine::PolygonCollider2D>()) polygon->SetEnabled(colliderOn);
}

}  // namespace

void AlternateClicks::Button::OnPointerDown(engine::PointerEventData&) {
  if (manager) manager->Tapped(*this);
}

void AlternateClicks::Start() {
  for (const auto& spot : TrueButtons)
    if (spot) {
      auto* button = spot->AddComponent<Button>();
      button->manager = this;
      button->trueBtn = true;
    }
  for (const auto& spot : FailButtons)
    if (spot) spot->AddComponent<Button>()->manager = this;
}

void AlternateClicks::Tapped(Button& spot) {
  if (playSound) playSound->PlayRand("rand");
  if (!spot.trueBtn) {
    ResetGame();
    return;
  }
  SetSpot(&spot.gameObject(), true, false);
  Check();
}

void AlternateClicks::ResetGame() {
  for (const auto* list : {&TrueButtons, &FailButtons})
    for (const auto& spot : *list) SetSpot(spot, false, true);
}

void AlternateClicks::Check() {
  for (const auto& spot : TrueButtons) {
    engine::GameObject* mark = Mark(spot);
    if (!mark || !mark->activeSelf()) return;
  }
  // The wrong spots go off too, since a tap on one during the wait before OnWin would clear the
  // marks.
  for (const auto* list : {&TrueButtons, &FailButtons})
    for (const auto& spot : *list)
      if (spot)
        if (auto* polygon = spot->GetComponent<engine::PolygonCollider2D>()) polygon->SetEnabled(false);
  if (backBtn) backBtn->SetActive(false);
  StartCoroutine(Timer());
}

engine::Routine AlternateClicks::Timer() {
  co_await engine::WaitForSeconds(1.f);
  OnWin.Invoke();
}
