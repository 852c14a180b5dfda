/*
 * Implements the handle side of a tween: each call looks its record up afresh, then reads it,
 * changes it or passes it to the store to be ended. Settings are split between the compact core
 * record, with its flags, and the extras, which hold the callbacks, the curve and the target
 * reference. Where a setting touches both, flag and extra have to change together. The setters
 * return the handle, so a chain goes on even when the tween is gone.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/detail/tween_store.h"

namespace engine {

using namespace detail;

namespace {

// An empty function becomes a null pointer, so passing one removes an earlier callback.
TweenCallback Wrap(std::function<void()> callback) {
  return callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

// The core's mark of a callback the step loop checks without touching the extras.
void MarkCallback(TweenCore& c, TweenFlag flag, bool set) {
  if (set)
    c.flags |= flag;
  else
    c.flags &= static_cast<std::uint16_t>(~flag);
}

// Delay and loops cannot be changed once a sequence holds the tween. The result lets the caller
// skip the change after the assertion, and the name passed in opens the message.
bool NotNested(const TweenCore& c, const char* what) {
  return ENGINE_ASSERT(!(c.flags & kTweenNested), std::string(what) + ": the tween sits in a sequence already");
}

}  // namespace

// The record pointer is for immediate use: making tweens can move the records, so look it up again
// instead of keeping it.
std::shared_ptr<TweenStore> Tween::Lock(TweenCore*& core) const {
  core = nullptr;
  std::shared_ptr<TweenStore> store = store_.lock();
  if (store) core = store->Find({slot_, generation_});
  // Drops the store when the record is gone, so a single test of the result covers both an ended
  // system and a stale handle.
  if (!core) store.reset();
  return store;
}

Tween& Tween::SetEase(Ease ease) {
  TweenCore* c;
  if (Lock(c)) {
    c->ease = ease;
    // Without this a curve set earlier would stay in force; it remains in the extras, unused.
    c->flags &= static_cast<std::uint16_t>(~kTweenCurveEase);
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  TweenCore* c;
  if (auto store = Lock(c)) {
    store->extras(*c).easeCurve = std::make_shared<const AnimationCurve>(std::move(curve));
    c->flags |= kTweenCurveEase;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenCore* c;
  // The order matters: the record is looked at only once the lookup succeeded, and a nested tween
  // fails with one message, not two.
  if (Lock(c) && NotNested(*c, "Tween::SetDelay") &&
      ENGINE_ASSERT(!(c->flags & kTweenStarted), "Tween::SetDelay: the tween has started")) {
    c->delay = std::max(0.f, seconds);
    // Resets the countdown too, so a second call before the start replaces the first delay instead
    // of adding to it.
    c->delayLeft = c->delay;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenCore* c;
  if (Lock(c) && NotNested(*c, "Tween::SetLoops")) {
    // -5 becomes -1, 0 becomes 1 and 3 stays 3, so -1 is the one negative value stored.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  TweenCore* c;
  if (Lock(c)) {
    if (unscaled)
      c->flags |= kTweenUnscaled;
    else
      c->flags &= static_cast<std::uint16_t>(~kTweenUnscaled);
  }
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  TweenCore* c;
  if (auto store = Lock(c)) {
    store->extras(*c).target = Ref<Object>(target);
    // The reference, the raw life token and the flag describe the same target and are set as one;
    // a null target clears all three.
    c->targetLife = target ? target->lifeToken().get() : nullptr;
    if (target)
      c->flags |= kTweenHasTarget;
    else
      c->flags &= static_cast<std::uint16_t>(~kTweenHasTarget);
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  TweenCore* c;
  if (auto store = Lock(c)) store->extras(*c).onStart = Wrap(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  TweenCore* c;
  if (auto store = Lock(c)) {
    // Tested before the next line moves the function away, after which its state is unspecified.
    MarkCallback(*c, kTweenHasOnUpdate, static_cast<bool>(callback));
    store->extras(*c).onUpdate = Wrap(std::move(callback));
  }
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  TweenCore* c;
  if (auto store = Lock(c)) {
    MarkCallback(*c, kTweenHasOnStepComplete, static_cast<bool>(callback));
    store->extras(*c).onStepComplete = Wrap(std::move(callback));
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  TweenCore* c;
  if (auto store = Lock(c)) store->extras(*c).onComplete = Wrap(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  TweenCore* c;
  if (auto store = Lock(c)) store->extras(*c).onKill = Wrap(std::move(callback));
  return *this;
}

void Tween::Kill(bool complete) {
  TweenCore* c;
  // The named pointer keeps the store alive for the whole call, in which callbacks of the tween
  // can run.
  if (auto store = Lock(c)) {
    if (complete)
      store->Complete(*c);
    else
      store->Kill(*c);
  }
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  TweenCore* c;
  if (Lock(c)) c->flags |= kTweenPaused;
}

void Tween::Play() {
  TweenCore* c;
  if (Lock(c)) c->flags &= static_cast<std::uint16_t>(~kTweenPaused);
}

bool Tween::isActive() const {
  TweenCore* c;
  // A record can still be found after its tween has ended, so finding it is not enough and the
  // flag decides.
  return Lock(c) && (c->flags & kTweenActive);
}

bool Tween::isPlaying() const {
  TweenCore* c;
  return Lock(c) && (c->flags & kTweenActive) && !(c->flags & kTweenPaused);
}

float Tween::Elapsed(bool includeLoops) const {
  TweenCore* c;
  if (!Lock(c)) return 0;
  if (includeLoops) return static_cast<float>(c->elapsed);
  // With all loops counted as done the subtraction below would give 0, so a completed tween
  // reports a full loop.
  if (c->flags & kTweenCompleted) return c->duration;
  // After 1.5 s of one-second loops this is 1.5 - 1 * 1 = 0.5. It is worked out in double and
  // narrowed last, which keeps the small remainder accurate after many loops.
  return static_cast<float>(c->elapsed - static_cast<double>(c->loopsDone) * c->duration);
}

}  // namespace engine
