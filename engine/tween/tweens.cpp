/*
 * Every entry point looks up the current store first and returns an empty handle or 0 without one.
 * Tweens live in the store; a handle is built from a weak reference to it plus a slot and
 * generation.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/detail/tween_store.h"

namespace engine {

Tween Tweens::Make(std::unique_ptr<detail::TweenAccessor> accessor, float duration) {
  detail::TweenStore* store = detail::CurrentTweenStore();
  if (!store) return {};
  // Testing for >= 0 also catches NaN, which becomes 0 just like a negative duration.
  if (!ENGINE_ASSERT(duration >= 0, "Tweens: the duration must be a number of seconds >= 0")) duration = 0;
  detail::TweenId id = store->Create(std::move(accessor), duration);
  return Tween(store->weak_from_this(), id.slot, id.generation);
}

Sequence Tweens::CreateSequence() {
  detail::TweenStore* store = detail::CurrentTweenStore();
  if (!store) return {};
  detail::TweenId id = store->CreateSequence();
  return Sequence(Tween(store->weak_from_this(), id.slot, id.generation));
}

int Tweens::Kill(const Object* target, bool complete) {
  detail::TweenStore* store = detail::CurrentTweenStore();
  // A null target returns 0 before the store is asked, so it cannot match tweens that have no
  // target.
  return store && target ? store->KillTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  detail::TweenStore* store = detail::CurrentTweenStore();
  return store ? store->KillAll(complete) : 0;
}

}  // namespace engine
