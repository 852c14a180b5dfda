// TweenSystem: the tween module of a context (it depends on the core and AnimationCurve only;
// graphics_tweens.h alone knows render and interface types); each Animate pass steps every tween
// once in creation order, by scaled or real time. Tweens of dead targets drop without callbacks;
// game-code exceptions are logged and kill their tween. Shown by tween_test.cpp.
#pragma once

#include <memory>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/tween/detail/tween_store.h"

namespace engine {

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
