/*
 * Swaps the two selected pieces, then compares the slot numbers of the whole row with the password
 * and runs the win. The pieces call in here: they switch the colliders around each key movement
 * and call Swipe on the second selection.
 */
#include "minigames/safe_slot/safe_mini_game_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"

void SafeMiniGameManager::Start() {
  if (MasterKey) MasterKey->SetPosition({MasterKey->position().x, kMasterKeyStartY, 0.f});
}

void SafeMiniGameManager::Swipe() {
  if (currSelect1 && currSelect2) {
    const engine::Vector3 a = currSelect1->position();
    const engine::Vector3 b = currSelect2->position();
    // Only x is exchanged; each piece keeps its own height. currKey is swapped below so that the
    // numbers keep matching the places.
    currSelect1->SetPosition({b.x, a.y, 0.f});
    currSelect2->SetPosition({a.x, b.y, 0.f});
    auto* first = currSelect1->GetComponent<SafeMiniGamePuzzle>();
    auto* second = currSelect2->GetComponent<SafeMiniGamePuzzle>();
    if (first && second) std::swap(first->currKey, second->currKey);
  }
  selectCount = 0;
  std::string code;
  for (const auto& piece : downPuzzles) {
    if (!piece) continue;
    if (piece->truePositionSprite) piece->truePositionSprite->SetActive(piece->currKey == piece->key);
    piece->onSelectNow = false;
    if (piece->nowSelectSprite) piece->nowSelectSprite->SetActive(false);
    // Slot numbers are joined in list order without a separator, so 3, 1, 2 reads "312". Null
    // entries add nothing.
    code += std::to_string(piece->currKey);
  }
  if (code == winPassword) {
    win = true;
    StartCoroutine(WinGame());
  }
}

void SafeMiniGameManager::SetColliders(bool enabled) {
  // Null entries and pieces without a box collider are passed over.
  for (const auto& piece : downPuzzles)
    if (piece)
      if (auto* box = piece->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

void SafeMiniGameManager::OffColliders() {
  if (backBtn) backBtn->SetActive(false);
  SetColliders(false);
}

void SafeMiniGameManager::OnColliders() {
  SetColliders(true);
  if (backBtn) backBtn->SetActive(true);
}

engine::Routine SafeMiniGameManager::WinGame() {
  OffColliders();
  if (backBtn) backBtn->SetActive(false);
  co_await engine::WaitForSeconds(2.f);
  onWin.Invoke();
}
