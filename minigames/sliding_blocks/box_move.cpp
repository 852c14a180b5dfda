/*
 * Moves a block as a coroutine that alternates a ray test with a small step until the test sets
 * the block flag. The manager is told to shield the board before the first ray; the shield is
 * lifted either by RayTest when the way is closed or by Glide on arrival in a slot. Lifting it
 * runs the win check first, and a won board stays shielded.
 */
#include "minigames/sliding_blocks/box_move.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

// Counts pairs in which a block's slot is the very object listed, compared by identity because the
// slots share the name "Pos". Null entries are skipped.
int CountOn(const std::vector<engine::Ref<BoxMove>>& blocks, const std::vector<engine::Ref<engine::GameObject>>& slots) {
  int count = 0;
  for (const engine::Ref<BoxMove>& b : blocks)
    for (const engine::Ref<engine::GameObject>& slot : slots)
      if (b && slot && b->myParrent.get() == slot.get()) ++count;
  return count;
}

}  // namespace

void BoxMove::Start() {
  // Parenting is what marks a slot as taken: RayTest reads childCount, not colliders, to tell
  // whether a slot is free.
  if (myParrent) transform().SetParent(&myParrent->transform());
}

void BoxMove::Move(engine::Vector3 own, engine::Vector2 world) { StartCoroutine(MoveRoutine(own, world)); }

engine::Routine BoxMove::MoveRoutine(engine::Vector3 own, engine::Vector2 world) {
  boards::PlayEffect(moveSound);
  // Must come before the first ray, which starts inside the block: with the block colliders off,
  // the ray does not meet the block itself.
  if (manager) manager->OffAllColliders();
  // Testing before any step lets a block with an obstacle already in reach stay exactly where it
  // is.
  RayTest(world);
  while (true) {
    if (block) {
      block = false;
      co_return;
    }
    RayTest(world);
    transform().Translate(own * (speed * engine::Time::deltaTime()), engine::Space::Self);
    co_await engine::NextFrame();
  }
}

void BoxMove::RayTest(engine::Vector2 world) {
  if (!centerPos) return;
  const engine::Vector3 o = centerPos->transform().position();
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({o.x, o.y}, world, drawLineSize)) {
    engine::GameObject& hitObject = hit.collider->gameObject();
    // The shield object is active during a move and covers the board, and the block's own slot
    // lies under the ray origin; either would end the move at once if it counted as a hit.
    if (hitObject.name() == "Blocker" || &hitObject == myParrent.get()) continue;
    block = true;
    if (hitObject.name() == "Pos" && hitObject.transform().childCount() == 0) {
      // The new slot is recorded before the glide starts, while the transform is parented to it
      // only on arrival.
      myParrent = &hitObject;
      StartCoroutine(Glide(myParrent));
    } else if (manager) {
      manager->OnAllColliders();
    }
    return;
  }
}

engine::Routine BoxMove::Glide(engine::Ref<engine::GameObject> slot) {
  while (slot) {
    const engine::Vector3 target = slot->transform().position();
    if (boards::Arrived(transform().position(), target)) {
      // Snaps to the exact slot position, so small remainders do not add up over several moves.
      transform().SetPosition(target);
      block = false;
      // Has to precede OnAllColliders, so that the slot already counts as taken when the board
      // accepts input again.
      if (myParrent) transform().SetParent(&myParrent->transform());
      if (manager) manager->OnAllColliders();
      co_return;
    }
    transform().SetPosition(boards::StepTowards(transform().position(), target, speed));
    co_await engine::NextFrame();
  }
}

void SwipeBlocksManager::OffAllColliders() {
  if (blockerObj) blockerObj->SetActive(true);
  for (const engine::Ref<BoxMove>& b : AllBlocks)
    if (b)
      if (auto* collider = b->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

void SwipeBlocksManager::OnAllColliders() {
  CheckOnWin();
  // After a win the blocker stays active and the colliders stay off, so no block can be moved
  // during the wait for OnWin or after it.
  if (win) return;
  if (blockerObj) blockerObj->SetActive(false);
  for (const engine::Ref<BoxMove>& b : AllBlocks)
    if (b)
      if (auto* collider = b->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
}

void SwipeBlocksManager::CheckOnWin() {
  if (win) return;
  const int count = CountOn(blueBlocks, blueBlocksWinPos) + CountOn(yellowBlocks, yellowBlocksWinPos);
  // With one blue and one yellow block, both must stand on their own colour: 1 + 1 equals the 2
  // entries of AllBlocks.
  if (count != static_cast<int>(AllBlocks.size())) return;
  win = true;
  StartCoroutine(WinLater());
}

engine::Routine SwipeBlocksManager::WinLater() {
  co_await engine::WaitForSeconds(1.f);
  OnWin.Invoke();
}
