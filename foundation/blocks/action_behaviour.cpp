/*
 * Runs an event behind an activity condition, either at once or from a coroutine that waits first.
 * The handle in pending_ lets Invoke recognise a wait in progress and lets OnDisable stop it.
 */
#include "foundation/blocks/action_behaviour.h"

#include "engine/core/game_object.h"

bool ActionBehaviour::CanBeIvoked() const {
  switch (invokeType) {
    case InvokeType::IfActiveInHierarchy:
      return gameObject().activeInHierarchy();
    case InvokeType::IfActiveSelf:
      return gameObject().activeSelf();
    case InvokeType::Always:
      break;
  }
  return true;
}

void ActionBehaviour::Invoke(float delay) {
  if (!CanBeIvoked()) return;
  if (delay == 0.f) {
    action.Invoke();
    return;
  }
  if (pending_.isRunning()) return;
  pending_ = StartCoroutine(Delayed(delay));
}

engine::Routine ActionBehaviour::Delayed(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The object's activity may have changed during the wait, so the condition is tested again.
  if (CanBeIvoked()) action.Invoke();
  pending_ = {};
}

void ActionBehaviour::OnDisable() {
  if (pending_.isRunning()) StopCoroutine(pending_);
  pending_ = {};
}
