/*
 * Moves letter blocks by pointer and reads the word they form. A press raises the block and shows
 * the blocker, a drag moves it, and a release puts it into a slot or back where it was before
 * CheckWin runs. Being in a slot means being its child, so the hierarchy alone holds the board's
 * state, and both the search for an empty slot and Word() read it from there.
 */
#include "minigames/drag_swap/letter_blocks.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

// Looks through everything under the pointer, not just the top hit, for an object on a canvas.
// Without an event system nothing counts as interface.
bool OverInterface(const engine::PointerEventData& eventData) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(eventData, hits);
  return std::any_of(hits.begin(), hits.end(), [](const engine::RaycastResult& hit) {
    return hit.gameObject && hit.gameObject->GetComponentInParent<engine::Canvas>(true) != nullptr;
  });
}

// Slots are recognised by their parent's name, so renaming "UpPos" or "DownPos" in the scene would
// leave blocks nowhere to land.
bool IsSlot(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  return parent && (parent->name() == "UpPos" || parent->name() == "DownPos");
}

}  // namespace

void PuzzleBlocksMiniGameManager::Start() {
  for (const engine::Ref<engine::GameObject>& block : BlocksObj)
    if (block) block->GetOrAddComponent<Blocks>()->Manager = this;
}

// The letter is the block's first child and is shifted by the same amount, which keeps its order
// relative to the block.
void PuzzleBlocksMiniGameManager::Blocks::RaiseOrder(int by) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder += by;
  if (transform().childCount() > 0)
    if (auto* letter = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) letter->sortingOrder += by;
}

void PuzzleBlocksMiniGameManager::Blocks::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  RaiseOrder(kHoldOrder);
  // A local position is enough for the way back, because the parent does not change until a slot
  // is found.
  oldPos = transform().localPosition();
  if (Manager) {
    if (Manager->blocker) Manager->blocker->SetActive(true);
    boards::PlayEffect(Manager->upSound);
  }
}

// Over nothing the pointer has no world point, and the block stays where it is.
void PuzzleBlocksMiniGameManager::Blocks::OnDrag(engine::PointerEventData& eventData) {
  if (OverInterface(eventData) || !eventData.pointerCurrentRaycast.isValid()) return;
  const engine::Vector3 hit = eventData.pointerCurrentRaycast.worldPosition;
  transform().SetPosition({hit.x, hit.y, transform().position().z});
}

void PuzzleBlocksMiniGameManager::Blocks::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (Manager) boards::PlayEffect(Manager->placedSound);
  const engine::Vector3 from = transform().childCount() > 0 ? transform().GetChild(0)->position() : transform().position();
  engine::GameObject* slot = nullptr;
  // The block is still a child of the slot it came from, so that slot counts as taken. If no other
  // is free on the line, the block returns to oldPos in it.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll({from.x, from.y}, {0.f, 0.f})) {
    engine::GameObject& object = hit.collider->gameObject();
    if (IsSlot(object) && object.transform().childCount() == 0) {
      slot = &object;
      break;
    }
  }
  if (slot) {
    transform().SetParent(&slot->transform());
    transform().SetLocalPosition({0.f, 0.f, 0.f});
  } else {
    transform().SetLocalPosition(oldPos);
  }
  // Takes off exactly what the press added, so repeated holds do not pile up.
  RaiseOrder(-kHoldOrder);
  if (Manager) Manager->CheckWin();
}

// Joins the letters in DownPos order, taking each letter from the name of the block's first child.
// A row of A, an empty slot and B reads "A Null B", while a missing slot reference adds nothing.
std::string PuzzleBlocksMiniGameManager::Word() const {
  std::string text;
  for (const engine::Ref<engine::GameObject>& slot : DownPos) {
    if (!slot) continue;
    if (slot->transform().childCount() == 0) {
      text += " Null ";
      continue;
    }
    const engine::Transform* block = slot->transform().GetChild(0);
    if (block->childCount() > 0) text += block->GetChild(0)->gameObject().name();
  }
  return text;
}

void PuzzleBlocksMiniGameManager::CheckWin() {
  const std::string text = Word();
  if (std::find(winString.begin(), winString.end(), text) != winString.end()) {
    // Returning here leaves the blocker shown through the wait before OnWin; any other text hides
    // it below.
    StartCoroutine(WinLater());
    return;
  }
  if (blocker) blocker->SetActive(false);
}

engine::Routine PuzzleBlocksMiniGameManager::WinLater() {
  co_await engine::WaitForSeconds(1.f);
  OnWin.Invoke();
}
