/*
 * Each receiver keeps its own pressed flag; a press sets it and has Check scan them all, while a
 * release only clears it.
 */
#include "minigames/keypads/simultaneous_pressing.h"

#include "engine/core/game_object.h"

void SimultaneousPressing::OnClickCollider::OnPointerDown(engine::PointerEventData&) {
  pressed = true;
  if (Manager) Manager->Check();
}

void SimultaneousPressing::OnClickCollider::OnPointerUp(engine::PointerEventData&) { pressed = false; }

void SimultaneousPressing::Start() {
  for (const auto& spot : objectForClick) {
    if (!spot) continue;
    auto* receiver = spot->AddComponent<OnClickCollider>();
    receiver->Manager = this;
    receivers_.push_back(receiver);
  }
}

void SimultaneousPressing::Check() {
  // A receiver that no longer exists counts as not held, so the event stays silent.
  for (const auto& receiver : receivers_)
    if (!receiver || !receiver->pressed) return;
  EventOnPressedAll.Invoke();
}
