// TweenSystem: the tween module of an engine context (depends on the core and on AnimationCurve
// only). InstallTweens adds it and makes it the current one; in the frame's Animate pass it steps
// every running tween once, in creation order, by scaled time (real time for SetUpdate(true)).
// A tween whose target died is dropped without callbacks; an exception from a tween's getter,
// setter or callback is logged and kills that tween. Its tweens end with it. Shown by tween_test.cpp.
#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/tween/detail/tween_store.h"

namespace engine {

class Context;

class TweenSystem final : public FrameSystem {
 public:
  explicit TweenSystem(Context& context);
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  void Animate() override;
  // One tween step (Animate passes the frame's deltas).
  void Update(float deltaTime, float unscaledDeltaTime) { store_->Update(deltaTime, unscaledDeltaTime); }

  detail::TweenStore& store() { return *store_; }

 private:
  Context& context_;
  std::shared_ptr<detail::TweenStore> store_ = std::make_shared<detail::TweenStore>();
  CurrentScope<TweenSystem> scope_{this};
};

void InstallTweens(Context& context);

}  // namespace engine
