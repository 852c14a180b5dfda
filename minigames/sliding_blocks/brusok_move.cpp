/*
 * Slides a bar by a coroutine that steps, casts rays and waits a frame until a ray test sets the
 * block flag. The manager's blockSwipe flags act as a lock over the listed bars: the routine
 * checks its own flag, sets them all, and clears them when the bar stops.
 */
#include "minigames/sliding_blocks/brusok_move.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"

engine::Routine BrusokMove::MoveRoutine(float ownX, engine::Vector2 world) {
  // Checked before the lock is taken, since offAllColliders sets this bar's flag too. A refused
  // move is dropped, not queued.
  if (blockSwipe) co_return;
  if (manager) manager->offAllColliders();
  RayTest(world);
  while (true) {
    if (block) {
      block = false;
      if (manager) manager->onAllColliders();
      co_return;
    }
    transform().Translate({ownX * speed * engine::Time::deltaTime(), 0.f, 0.f}, engine::Space::Self);
    RayTest(world);
    co_await engine::NextFrame();
  }
}

engine::GameObject* BrusokMove::FirstOther(const engine::GameObject& origin, engine::Vector2 world) const {
  const engine::Vector3 o = origin.transform().position();
  // Colliders stay on here, so the ray can meet the bar it starts in; skipping by name also skips
  // any other object with the same name.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({o.x, o.y}, world, drawLineSize))
    if (hit.collider->gameObject().name() != gameObject().name()) return &hit.collider->gameObject();
  return nullptr;
}

// A second origin that meets anything stops the bar; one that meets nothing leaves the test to
// the main ray.
void BrusokMove::RayTest(engine::Vector2 world) {
  if (centerPos2) {
    if (engine::GameObject* hit = FirstOther(*centerPos2, world)) {
      engine::Debug::Log("i hit with this: " + hit->name(), this);
      block = true;
      return;
    }
  }
  if (!centerPos) return;
  engine::GameObject* hit = FirstOther(*centerPos, world);
  if (!hit) return;
  engine::Debug::Log("i hit with this: " + hit->name(), this);
  // The block flag stays false here, so the bar keeps sliding, and while the goal is the first hit
  // nothing behind it stops the bar.
  if (hit->name() == "checkWin") {
    if (manager) manager->Win();
  } else {
    block = true;
  }
}

void ChestMiniGameManager::offAllColliders() {
  for (const engine::Ref<BrusokMove>& bar : brusoks)
    if (bar) bar->blockSwipe = true;
  if (backBtn) backBtn->SetEnabled(false);
}

void ChestMiniGameManager::onAllColliders() {
  for (const engine::Ref<BrusokMove>& bar : brusoks)
    if (bar) bar->blockSwipe = false;
  if (backBtn) backBtn->SetEnabled(true);
}

void ChestMiniGameManager::Win() {
  // The goal can stay in the ray for many frames, and each of them calls Win.
  if (won_) return;
  won_ = true;
  onWin.Invoke();
}
