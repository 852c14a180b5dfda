// Tween: a weak handle to one tween of the current tween system (tweens.h makes them). After its
// delay it reads its start value and eases to its end value, once or in loops; OnComplete runs
// exactly once, then it dies (OnKill). Empty or stale handles ignore calls. Shown by tween_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/core/fwd.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

namespace detail {
class TweenStore;
struct TweenCore;
}  // namespace detail

// Defaults: OutQuad, no delay, one loop, scaled time.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // Eases by a curve over t in [0, 1].
  Tween& SetEase(AnimationCurve curve);
  // Seconds before the tween starts and reads its start value; only before it started.
  Tween& SetDelay(float seconds);
  // -1 (any negative): forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: real time, going on while the time scale is 0.
  Tween& SetUpdate(bool unscaled);
  // The tween dies, without any callback, when the target is destroyed.
  Tween& SetTarget(Object* target);

  Tween& OnStart(std::function<void()> callback);         // after the delay, once
  Tween& OnUpdate(std::function<void()> callback);        // after every step that moved it
  Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
  Tween& OnComplete(std::function<void()> callback);      // once, at the end of the last loop
  Tween& OnKill(std::function<void()> callback);          // once, when the tween dies

  // Stops it where it is (no completion) or, with complete, jumps to the end and completes.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();

  bool isActive() const;
  bool isPlaying() const;  // active and not paused (also while waiting for its delay)
  // Seconds played since the delay ended: over every loop, or within the current one.
  float Elapsed(bool includeLoops = true) const;

 protected:
  friend struct Tweens;
  friend class Sequence;
  Tween(std::weak_ptr<detail::TweenStore> store, std::uint32_t slot, std::uint32_t generation)
      : store_(std::move(store)), slot_(slot), generation_(generation) {}

  // The live store and record; nulls when the handle is empty or stale.
  std::shared_ptr<detail::TweenStore> Lock(detail::TweenCore*& core) const;

  std::weak_ptr<detail::TweenStore> store_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: empty handle
};

}  // namespace engine
