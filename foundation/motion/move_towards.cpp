/*
 * Starts a coroutine that steps toward the point once a frame and finishes when it is close
 * enough, stopping any earlier move first.
 */
#include "foundation/motion/move_towards.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void MoveTowards::Move(engine::Vector3 position, bool destroyOnEnd) {
  Stop();
  destroyOnMoveEnd = destroyOnEnd;
  move_ = StartCoroutine(MoveRoutine(position));
}

void MoveTowards::Stop() {
  if (move_.isRunning()) StopCoroutine(move_);
}

engine::Routine MoveTowards::MoveRoutine(engine::Vector3 position) {
  while (true) {
    const engine::Vector3 now = transform().position();
    // Compares squared lengths: 1e-10 means within 0.00001 units.
    if ((now - position).sqrMagnitude() < 1e-10f) {
      // Cleared first, so a Move made from moveEnd finds nothing to stop.
      move_ = {};
      if (moveEnd) moveEnd();
      if (destroyOnMoveEnd) engine::Destroy(this);
      co_return;
    }
    transform().SetPosition(engine::Vector3::MoveTowards(now, position, moveSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
  }
}
