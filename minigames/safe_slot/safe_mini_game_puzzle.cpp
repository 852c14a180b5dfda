/*
 * Moves the master key to a pressed piece and then selects that piece. A press runs MoveDown,
 * MoveMasterKey and MoveUp, each starting the next, so the key travels low, then across, then up
 * to the slot, and MoveUp ends in SelectThis. The second selection makes the manager swap the pair
 * while MoveDownOnEndSwipe brings the key back down.
 */
#include "minigames/safe_slot/safe_mini_game_puzzle.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "minigames/safe_slot/safe_mini_game_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void SafeMiniGamePuzzle::OnPointerDown(engine::PointerEventData&) { StartCoroutine(MoveDown()); }

engine::Transform* SafeMiniGamePuzzle::SlotMarker() {
  const auto& markers = Manager->MasterKeyPositions;
  // Slots count from 1, so currKey 3 reads entry 2. Zero, a number past the end or an empty entry
  // is logged and gives null, which ends the caller's routine.
  if (currKey < 1 || currKey > static_cast<int>(markers.size()) || !markers[static_cast<std::size_t>(currKey - 1)]) {
    engine::Debug::LogError("SafeMiniGamePuzzle: no master key position for slot " + std::to_string(currKey), this);
    return nullptr;
  }
  return markers[static_cast<std::size_t>(currKey - 1)].get();
}

engine::Routine SafeMiniGamePuzzle::KeyTo(engine::Vector3 target, float speed) {
  engine::Transform* masterKey = Manager ? Manager->MasterKey.get() : nullptr;
  // Stops within 0.00001 units of the target, since the limit is on the squared distance.
  while (masterKey && (masterKey->position() - target).sqrMagnitude() >= 1e-10f) {
    masterKey->SetPosition(engine::Vector3::MoveTowards(masterKey->position(), target, engine::Time::deltaTime() * speed));
    co_await engine::NextFrame();
    // Fetched again after each frame, because the key or manager may have gone while the routine
    // was suspended.
    masterKey = Manager ? Manager->MasterKey.get() : nullptr;
  }
}

engine::Routine SafeMiniGamePuzzle::MoveDown() {
  if (!Manager || !Manager->MasterKey || !Manager->posDownMasterKey) co_return;
  Manager->OffColliders();
  Show(nowSelectSprite, true);
  co_await KeyTo({Manager->MasterKey->position().x, Manager->posDownMasterKey->position().y, 0.f}, kVerticalSpeed);
  StartCoroutine(MoveMasterKey());
}

engine::Routine SafeMiniGamePuzzle::MoveMasterKey() {
  engine::Transform* marker = SlotMarker();
  if (!marker || !Manager->MasterKey) co_return;
  co_await KeyTo({marker->position().x, Manager->MasterKey->position().y, 0.f}, kAcrossSpeed);
  StartCoroutine(MoveUp());
}

engine::Routine SafeMiniGamePuzzle::MoveUp() {
  engine::Transform* marker = SlotMarker();
  if (!marker || !Manager->MasterKey) co_return;
  co_await KeyTo({Manager->MasterKey->position().x, marker->position().y, 0.f}, kVerticalSpeed);
  // Must come before SelectThis, since a second selection switches the colliders off again.
  Manager->OnColliders();
  SelectThis();
}

engine::Routine SafeMiniGamePuzzle::MoveDownOnEndSwipe() {
  if (!Manager || !Manager->MasterKey || !Manager->posDownMasterKey) co_return;
  Manager->OffColliders();
  co_await KeyTo({Manager->MasterKey->position().x, Manager->posDownMasterKey->position().y, 0.f}, kVerticalSpeed);
  // After a win the colliders and back button stay off.
  if (Manager && !Manager->win) Manager->OnColliders();
}

void SafeMiniGamePuzzle::SelectThis() {
  if (!Manager) return;
  onSelectNow = true;
  Show(nowSelectSprite, true);
  // Kept because Swipe resets selectCount to 0. The increment also has to precede Swipe: the
  // second pick goes 1, 2, 0, and the next pick counts as a first one.
  const int before = Manager->selectCount;
  if (before == 0) {
    Manager->currSelect1 = &transform();
    if (Manager->MoveSound1) Manager->MoveSound1->Play();
  } else if (before == 1) {
    Manager->currSelect2 = &transform();
    if (Manager->MoveSound2) Manager->MoveSound2->Play();
  }
  ++Manager->selectCount;
  if (before >= 1) {
    StartCoroutine(MoveDownOnEndSwipe());
    Manager->Swipe();
  }
}
