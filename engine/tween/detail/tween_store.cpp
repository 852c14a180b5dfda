/*
 * Steps the tweens and manages their records. Update tries the short path, StepWithinLoop, and
 * otherwise goes through Step, Start and SeekTo, which renders a value or walks a sequence and
 * then runs the callbacks. A callback may create tweens and so reallocate cores_, which is why the
 * code passes indices and looks a core up again after each call out. The bool results mean "still
 * alive", and a false one ends the work on that tween. Killing only clears a flag; Compact, at the
 * end of Update, removes the records and so is the one place where indices change.
 */
#include "engine/tween/detail/tween_store.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine::detail {

TweenId TweenStore::Add(const TweenCore& core) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // A reused slot had its generation raised by Compact: if slot 3 was freed at generation 1, the
  // new id is {3, 2} and the old {3, 1} no longer finds anything.
  slots_[slot].core = static_cast<std::uint32_t>(cores_.size());
  cores_.push_back(core);
  cores_.back().slot = slot;
  return {slot, slots_[slot].generation};
}

TweenStore::~TweenStore() {
  // Cores hold plain pointers and are copied freely, so accessors are released by hand, here and
  // in Compact.
  for (TweenCore& core : cores_) ReleaseAccessor(core);
}

TweenId TweenStore::Create(std::unique_ptr<TweenAccessor> accessor, float duration) {
  TweenCore core;
  bool pooled = false;
  core.accessor = accessors_.Adopt(std::move(accessor), pooled);
  if (pooled) core.flags |= kTweenPooledAccessor;
  core.duration = duration;
  return Add(core);
}

void TweenStore::ReleaseAccessor(TweenCore& core) {
  if (core.accessor) accessors_.Release(core.accessor, core.flags & kTweenPooledAccessor);
  core.accessor = nullptr;
}

TweenId TweenStore::CreateSequence() {
  TweenCore core;
  core.flags |= kTweenSequence;
  core.ease = Ease::Linear;
  return Add(core);
}

// The pointer lasts only until the next tween is created or Compact runs, as both can move the
// cores.
TweenCore* TweenStore::Find(TweenId id) {
  if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.slot];
  if (s.generation != id.generation || s.core == kNoCore) return nullptr;
  return &cores_[s.core];
}

void TweenStore::Update(float deltaTime, float unscaledDeltaTime) {
  const std::size_t count = cores_.size();
  std::size_t i = 0;
  // One guard over the whole pass: a step that throws kills its tween and the pass goes on after it.
  auto steps = [&] {
    for (; i < count; ++i) {
      const std::uint16_t flags = cores_[i].flags;
      if ((flags & (kTweenActive | kTweenPaused | kTweenNested)) != kTweenActive) continue;
      const float dt = (flags & kTweenUnscaled) ? unscaledDeltaTime : deltaTime;
      if (!StepWithinLoop(cores_[i], dt)) Step(i, dt);
    }
  };
  // The lambda shares i, so after a throw it still names the failing tween; that one is killed
  // without OnKill and the loop resumes with the next.
  while (i < count)
    if (!CallGuarded(steps, "unknown exception", [&] { return extras(cores_[i]).target.get(); })) KillIndex(i++, true);
  Compact();
}

[[gnu::always_inline]] inline bool TweenStore::StepWithinLoop(TweenCore& c, float dt) {
  constexpr std::uint16_t mask = kTweenStarted | kTweenSequence | kTweenHasOnUpdate;
  if ((c.flags & mask) != kTweenStarted || c.delayLeft > 0 || c.TargetGone()) return false;
  const double elapsed = c.elapsed + dt;
  // With duration 2, one loop done and elapsed going from 2.5 to 2.75, the position is 0.75 and t
  // is 0.375. Reaching 4 gives position 2, which fails the test below; elapsed is stored only
  // after it, so Step can apply the same dt from the old value. The negated form also turns away
  // NaN.
  const double position = elapsed - c.loopsDone * static_cast<double>(c.duration);
  if (!(position >= 0 && position < c.duration)) return false;
  c.elapsed = elapsed;
  ApplyValue(c, c.loopsDone, static_cast<float>(position) * c.inverseDuration);
  return true;
}

[[gnu::always_inline]] inline void TweenStore::ApplyValue(TweenCore& c, int loop, float t) {
  // Odd yoyo loops run backwards. Chosen without a branch: neighbouring tweens' loop parities
  // follow no pattern a predictor could learn.
  const bool back = (c.loopType == LoopType::Yoyo) & ((loop & 1) != 0);
  // All ones when running backwards, else zero: loop 1 of a Yoyo tween at t = 0.25 selects 0.75.
  const std::uint32_t mask = 0u - static_cast<std::uint32_t>(back);
  const float x = std::bit_cast<float>((std::bit_cast<std::uint32_t>(1 - t) & mask) |
                                       (std::bit_cast<std::uint32_t>(t) & ~mask));
  const float eased = (c.flags & kTweenCurveEase) ? extras(c).easeCurve->Evaluate(x) : EaseValue(c.ease, x);
  c.accessor->Apply(eased, c.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f);
}

void TweenStore::Step(std::size_t i, float dt) {
  TweenCore& c = cores_[i];
  if (c.TargetGone()) return KillIndex(i, true);
  if (c.delayLeft > 0) {
    c.delayLeft -= dt;
    if (c.delayLeft > 0) return;
    // Time beyond the delay is not lost: with 0.25 left and a step of 1, the tween begins 0.75
    // seconds in.
    dt = -c.delayLeft;
    c.delayLeft = 0;
  }
  if (!(c.flags & kTweenStarted) && !Start(i)) return;
  SeekTo(i, cores_[i].elapsed + dt, false);
}

bool TweenStore::Start(std::size_t i) {
  TweenCore& c = cores_[i];
  c.flags |= kTweenStarted;
  c.inverseDuration = c.duration > kInstantDuration ? 1.f / c.duration : 0.f;
  if (c.flags & kTweenSequence) {
    TweenExtras& x = extras(c);
    // The stable sort keeps items at the same time in the order they were added, which decides
    // whose value is written last.
    std::stable_sort(x.items.begin(), x.items.end(),
                     [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    x.position = 0;
    x.includePosition = true;
  } else {
    if (c.TargetGone()) {
      KillIndex(i, true);
      return false;
    }
    c.accessor->Capture();
  }
  return Call(i, &TweenExtras::onStart);
}

// Moves the tween to an absolute time, taking in all loops at once. With duration 2, 3 loops and
// one done, elapsed 4.5 gives position 2.5, so done becomes 2, the position 0.5 and t 0.25.
// Elapsed 7 is past the end: it is cut to 6, with loop 2 shown at t = 1.
bool TweenStore::SeekTo(std::size_t i, double elapsed, bool toEnd) {
  TweenCore& c = cores_[i];
  const bool forever = c.loops < 0;
  const int before = c.loopsDone;
  int done = 0, loop = 0;
  float t = 1;
  bool end = false;
  if (c.duration <= kInstantDuration) {
    // An instant endless tween finishes one loop per call, since its loops cannot be counted from
    // time.
    done = forever ? before + 1 : c.loops;
    end = !forever || toEnd;
    loop = done - 1;
    c.elapsed = 0;
  } else {
    const double d = c.duration;
    if (toEnd) elapsed = d * (forever ? before + 1 : c.loops);
    if (elapsed < 0) elapsed = 0;
    end = toEnd || (!forever && elapsed >= d * c.loops);
    if (end) {
      done = forever ? before + 1 : c.loops;
      loop = done - 1;
      elapsed = d * done;
    } else {
      double position = elapsed - before * d;
      done = before;
      if (position < 0 || position >= d) {  // another loop: rare, so the division is too
        done = static_cast<int>(std::floor(elapsed / d));
        position = elapsed - done * d;
      }
      loop = done;
      // Float rounding can push a position just short of the end above 1, hence the min.
      t = std::min(static_cast<float>(position) * c.inverseDuration, 1.f);
    }
    c.elapsed = elapsed;
  }
  c.loopsDone = done;
  const bool nested = c.flags & kTweenNested;
  const bool sequence = c.flags & kTweenSequence;
  const bool alive = sequence ? WalkSequence(i, before, done, end, loop, t) : Render(i, loop, t);
  if (!alive || ((cores_[i].flags & kTweenHasOnUpdate) && !Call(i, &TweenExtras::onUpdate))) return false;
  // A sequence's walk completes the loops it passes; the last one ends here.
  const int stepsLeft = sequence ? (end && done > before ? 1 : 0) : done - before;
  for (int k = 0; k < stepsLeft; ++k)
    if (!CallStepComplete(i)) return false;
  if (end && !(cores_[i].flags & kTweenCompleted)) {
    cores_[i].flags |= kTweenCompleted;
    if (!Call(i, &TweenExtras::onComplete)) return false;
    // A nested tween stays alive after completing, so its sequence can rewind or reverse it.
    if (!nested) KillIndex(i, false);
  }
  return Alive(i);
}

bool TweenStore::Render(std::size_t i, int loop, float t) {
  TweenCore& c = cores_[i];
  if (c.TargetGone()) {
    KillIndex(i, true);
    return false;
  }
  ApplyValue(c, loop, t);
  return Alive(i);
}

bool TweenStore::CallStepComplete(std::size_t i) {
  if (cores_[i].flags & kTweenHasOnStepComplete) return Call(i, &TweenExtras::onStepComplete);
  if (cores_[i].TargetGone()) {  // as Invoke does for a missing callback
    KillIndex(i, true);
    return false;
  }
  return Alive(i);
}

// The callback is taken by value, so the function outlives the call even if it replaces itself in
// the extras. A missing callback counts as success.
bool TweenStore::Invoke(std::size_t i, TweenCallback callback) {
  const TweenCore& c = cores_[i];
  if (c.TargetGone()) {
    KillIndex(i, true);
    return false;
  }
  if (callback && *callback) (*callback)();
  return Alive(i);
}

void TweenStore::KillIndex(std::size_t i, bool silent) {
  TweenCore& c = cores_[i];
  if (!(c.flags & kTweenActive)) return;
  // The flag goes first, so a kill of the same tween from within OnKill returns at once. Children
  // die before their sequence's own OnKill runs.
  c.flags &= static_cast<std::uint16_t>(~kTweenActive);
  firstDead_ = std::min(firstDead_, i);
  if (c.flags & kTweenSequence) {
    std::vector<std::size_t> children;
    for (const SequenceItem& item : extras(c).items)
      if (std::size_t child = item.callback ? kNoIndex : ChildIndex(item); child != kNoIndex) children.push_back(child);
    for (std::size_t child : children) KillIndex(child, silent);
  }
  if (!silent) {
    TweenCallback onKill = extras(cores_[i]).onKill;
    const TweenCore& dead = cores_[i];
    if (onKill && *onKill && !dead.TargetGone()) (*onKill)();
  }
}

void TweenStore::Kill(TweenCore& core) { KillIndex(IndexOf(core), false); }

void TweenStore::Complete(TweenCore& core) {
  const std::size_t i = IndexOf(core);
  if (!Alive(i)) return;
  cores_[i].delayLeft = 0;
  if (!(cores_[i].flags & kTweenStarted) && !Start(i)) return;
  // SeekTo kills a standalone tween as it completes and then returns false; a nested one comes
  // back alive and is killed here.
  if (SeekTo(i, 0, true)) KillIndex(i, false);
}

int TweenStore::KillTarget(const Object* target, bool complete) {
  int count = 0;
  for (std::size_t i = 0, n = cores_.size(); i < n; ++i) {
    if (!Alive(i) || !(cores_[i].flags & kTweenHasTarget) || extras(cores_[i]).target.address() != target) continue;
    ++count;
    if (complete)
      Complete(cores_[i]);
    else
      KillIndex(i, false);
  }
  return count;
}

int TweenStore::KillAll(bool complete) {
  int count = 0;
  for (std::size_t i = 0, n = cores_.size(); i < n; ++i) {
    // Nested tweens are left to their sequence, which takes them along and is counted once.
    if (!Alive(i) || (cores_[i].flags & kTweenNested)) continue;
    ++count;
    if (complete)
      Complete(cores_[i]);
    else
      KillIndex(i, false);
  }
  return count;
}

// Everything before firstDead_ is alive and stays put. With A, B, C, D and B dead, C moves to 1
// and D to 2, each slot is pointed at the new index, and the tail is cut, keeping creation order.
void TweenStore::Compact() {
  if (firstDead_ == kNoIndex) return;
  std::size_t w = firstDead_;
  firstDead_ = kNoIndex;
  for (std::size_t r = w; r < cores_.size(); ++r) {
    if (cores_[r].flags & kTweenActive) {
      if (w != r) cores_[w] = cores_[r];
      slots_[cores_[w].slot].core = static_cast<std::uint32_t>(w);
      ++w;
      continue;
    }
    ReleaseAccessor(cores_[r]);
    Slot& s = slots_[cores_[r].slot];
    s.core = kNoCore;
    // Generation 0 means no tween, so a wrapped counter skips it.
    if (++s.generation == 0) s.generation = 1;
    s.extras = TweenExtras{};
    freeSlots_.push_back(cores_[r].slot);
  }
  cores_.erase(cores_.begin() + static_cast<std::ptrdiff_t>(w), cores_.end());
}

}  // namespace engine::detail
