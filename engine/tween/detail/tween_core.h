// The records of the tween store: TweenCore, the hot per-tween state stepped every frame and kept
// contiguous in creation order; TweenExtras, the rarely touched callbacks, custom ease and
// sequence items, kept per slot at a stable address. Shown by tween_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/tween/detail/tween_accessor.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine::detail {

enum TweenFlag : std::uint16_t {
  kTweenActive = 1 << 0,     // not killed
  kTweenPaused = 1 << 1,
  kTweenStarted = 1 << 2,    // start value read, OnStart called
  kTweenUnscaled = 1 << 3,   // real time
  kTweenNested = 1 << 4,     // driven by a sequence
  kTweenCompleted = 1 << 5,  // OnComplete called
  kTweenHasTarget = 1 << 6,
  kTweenSequence = 1 << 7,
  kTweenCurveEase = 1 << 8,
  kTweenHasOnUpdate = 1 << 9,  // the per-step callback, checked without touching the extras
  kTweenPooledAccessor = 1 << 10,     // the accessor sits in the store's pool
  kTweenHasOnStepComplete = 1 << 11,  // checked at every loop end without touching the extras
};

// Durations at or below this are instant: every loop completes in no time.
inline constexpr float kInstantDuration = 1e-6f;

struct TweenCore {
  TweenAccessor* accessor = nullptr;        // owned by the store; null for sequences
  const LifeToken* targetLife = nullptr;    // of the target (kept by TweenExtras::target)
  double elapsed = 0;                       // seconds since the delay ended, over every loop
  float duration = 0;                       // seconds of one loop
  float inverseDuration = 0;                // 1 / duration, set when the tween starts
  float delay = 0;                          // seconds before the start
  float delayLeft = 0;
  int loops = 1;      // -1: forever
  int loopsDone = 0;  // completed loops
  std::uint32_t slot = 0;
  std::uint16_t flags = kTweenActive;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;

  // The tween has a target and it was destroyed.
  bool TargetGone() const { return (flags & kTweenHasTarget) && !targetLife->alive; }
};

using TweenCallback = std::shared_ptr<const std::function<void()>>;

struct SequenceItem {
  float at = 0;             // seconds into the sequence
  std::uint32_t slot = 0;   // the child tween, unless this is a callback
  std::uint32_t generation = 0;
  TweenCallback callback;
};

struct TweenExtras {
  Ref<Object> target;  // the tween dies with it
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::shared_ptr<const AnimationCurve> easeCurve;
  std::vector<SequenceItem> items;  // sorted by `at` when the sequence starts
  float lastInsertAt = 0;           // where Join puts the next child
  float position = 0;               // the sequence's current timeline position
  bool includePosition = true;      // items exactly at `position` are still due
};

}  // namespace engine::detail
