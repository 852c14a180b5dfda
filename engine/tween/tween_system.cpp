/*
 * Passes the frame's scaled and real deltas to the tween store and gives Tweens the current
 * system's store. InstallTweens must run before tweens are made; the context then owns the system.
 */
#include "engine/tween/tween_system.h"

#include "engine/core/context.h"
#include "engine/core/log.h"

namespace engine {

TweenSystem::TweenSystem(Context& context) : context_(context) {}

void TweenSystem::Animate() { Update(context_.time().deltaTime, context_.time().unscaledDeltaTime); }

void InstallTweens(Context& context) { context.AddOwnedSystem(std::make_unique<TweenSystem>(context)); }

namespace detail {

TweenStore* CurrentTweenStore() {
  TweenSystem* system = CurrentSlot<TweenSystem>::instance;
  ENGINE_ASSERT(system, "Tweens: no tween system is installed (InstallTweens)");
  // Callers must handle null: Tweens answers with an empty handle or 0.
  return system ? &system->store() : nullptr;
}

}  // namespace detail

}  // namespace engine
