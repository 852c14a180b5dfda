// The sequence half of TweenStore: building sequences and driving their children by timeline
// position (forward passes run items in time order, backward passes in reverse, so that the
// right child's value wins where children animate the same property).
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/detail/tween_store.h"

namespace engine::detail {

// An instant tween counts for its delay alone, and an endless one as a single loop. With delay
// 0.5, duration 2 and 3 loops the result is 6.5 seconds.
float TweenStore::FullDuration(const TweenCore& core) {
  return core.delay + (core.duration <= kInstantDuration ? 0.f : core.duration * std::max(core.loops, 1));
}

// The generation check keeps an item from driving a newer tween that took over its child's slot.
// The index holds only until Compact moves the cores.
std::size_t TweenStore::ChildIndex(const SequenceItem& item) const {
  if (item.slot >= slots_.size()) return kNoIndex;
  const Slot& s = slots_[item.slot];
  return s.generation == item.generation && s.core != kNoCore ? s.core : kNoIndex;
}

bool TweenStore::Editable(const TweenCore& sequence) const {
  return ENGINE_ASSERT((sequence.flags & kTweenActive) && (sequence.flags & kTweenSequence) &&
                           !(sequence.flags & (kTweenStarted | kTweenNested)),
                       "Sequence: only a live sequence that has not started and sits in no other sequence takes items");
}

bool TweenStore::Insert(TweenCore& sequence, float at, TweenCore& child) {
  if (!Editable(sequence)) return false;
  if (!ENGINE_ASSERT(&sequence != &child && (child.flags & kTweenActive) &&
                         !(child.flags & (kTweenStarted | kTweenNested)),
                     "Sequence: the tween is dead, has started or sits in a sequence already"))
    return false;
  if (child.loops < 0) {
    ENGINE_ASSERT(false, "Sequence: a tween looping forever cannot sit in a sequence; it plays once");
    child.loops = 1;
  }
  // Update passes over nested tweens, so from here on the child moves with its sequence.
  child.flags |= kTweenNested;
  child.delayLeft = child.delay;
  TweenExtras& x = extras(sequence);
  x.items.push_back({at, child.slot, slots_[child.slot].generation, nullptr});
  x.lastInsertAt = at;
  // A child inserted at 0.5 that takes 2 seconds stretches a 1 second sequence to 2.5; one that
  // fits inside leaves the length alone.
  sequence.duration = std::max(sequence.duration, at + FullDuration(child));
  return true;
}

bool TweenStore::InsertCallback(TweenCore& sequence, float at, std::function<void()> callback) {
  if (!Editable(sequence) || !ENGINE_ASSERT(callback, "Sequence::AppendCallback: empty callback")) return false;
  extras(sequence).items.push_back({at, 0, 0, std::make_shared<const std::function<void()>>(std::move(callback))});
  return true;
}

bool TweenStore::Extend(TweenCore& sequence, float seconds) {
  if (!Editable(sequence)) return false;
  sequence.duration += std::max(0.f, seconds);
  return true;
}

// Plays every loop the step passed to its end before seeking into the current one, so a long step
// does not skip the callbacks in between. When three Restart loops finish in one step, k = 0 and 1
// run here with their step callbacks; the last seek plays loop 2 and SeekTo reports it.
bool TweenStore::WalkSequence(std::size_t i, int fromLoop, int toLoop, bool end, int loop, float t) {
  for (int k = fromLoop; k < toLoop; ++k) {
    if (end && k == toLoop - 1) break;  // the last seek below carries it to the end
    if (!SeekSequence(i, SequencePosition(cores_[i], k, 1)) || !CallStepComplete(i)) return false;
    // A Yoyo loop begins where the last one stopped; the others go back to 0, with callbacks at 0
    // due again.
    if (cores_[i].loopType != LoopType::Yoyo) {
      RewindChildren(i);
      if (!Alive(i)) return false;
      TweenExtras& x = extras(cores_[i]);
      x.position = 0;
      x.includePosition = true;
    }
  }
  return SeekSequence(i, SequencePosition(cores_[i], loop, t));
}

float TweenStore::SequencePosition(const TweenCore& core, int loop, float t) const {
  const float x = core.loopType == LoopType::Yoyo && (loop & 1) ? 1 - t : t;
  const float eased =
      (core.flags & kTweenCurveEase) ? slots_[core.slot].extras.easeCurve->Evaluate(x) : EaseValue(core.ease, x);
  return core.duration * eased;
}

// Callbacks fire on (from, position] going forward and on [position, from) going backward, so one
// lying exactly where two seeks meet fires once. includePosition adds the starting point for the
// first seek after a start or rewind: seeking 0 to 1, then 1 to 1.5, runs callbacks at 0 and at 1
// once each.
bool TweenStore::SeekSequence(std::size_t i, float position) {
  TweenExtras& x = extras(cores_[i]);
  const float from = x.position;
  const bool include = x.includePosition;
  x.position = position;
  x.includePosition = false;
  const bool forward = position >= from;
  const std::size_t n = x.items.size();
  for (std::size_t k = 0; k < n; ++k) {
    const SequenceItem& item = x.items[forward ? k : n - 1 - k];
    if (item.callback) {
      const bool left = forward ? item.at > from : item.at < from;
      const bool reached = forward ? item.at <= position : item.at >= position;
      if (((include && item.at == from) || left) && reached && !Invoke(i, item.callback)) return false;
      continue;
    }
    const std::size_t child = ChildIndex(item);
    if (child == kNoIndex) continue;
    const float local = std::clamp(position - item.at, 0.f, FullDuration(cores_[child]));
    SeekChild(child, local, position >= item.at);
    if (!Alive(i)) return false;
  }
  return true;
}

void TweenStore::SeekChild(std::size_t child, float local, bool reached) {
  TweenCore& c = cores_[child];
  if (!(c.flags & kTweenActive)) return;
  if (c.TargetGone()) return KillIndex(child, true);
  const bool started = c.flags & kTweenStarted;
  const double current = (c.delay - c.delayLeft) + c.elapsed;
  // A started child already at its place is not written again, so one that has finished does not
  // overwrite a later child on the same property. One not yet started waits until the timeline
  // reaches it.
  if (started ? std::abs(local - current) < 1e-6 : !reached) return;
  if (local < c.delay) {
    c.delayLeft = c.delay - local;
    if (started) SeekTo(child, 0, false);  // back before its start: the start value
    return;
  }
  c.delayLeft = 0;
  if (!started && !Start(child)) return;
  SeekTo(child, local - cores_[child].delay, false);
}

// Flags are kept, so a rewound child keeps its captured start value and does not repeat OnStart or
// OnComplete. Going from the last item to the first leaves the earliest child's start value in
// place where several share a property.
void TweenStore::RewindChildren(std::size_t sequence) {
  const std::vector<SequenceItem>& items = extras(cores_[sequence]).items;
  for (std::size_t k = items.size(); k-- > 0;) {
    const std::size_t child = items[k].callback ? kNoIndex : ChildIndex(items[k]);
    if (child == kNoIndex || !(cores_[child].flags & kTweenStarted) || !Alive(child)) continue;
    TweenCore& c = cores_[child];
    c.elapsed = 0;
    c.loopsDone = 0;
    c.delayLeft = c.delay;
    if (c.flags & kTweenSequence) {
      RewindChildren(child);
      TweenExtras& x = extras(cores_[child]);
      x.position = 0;
      x.includePosition = true;
    } else {
      Render(child, 0, 0);
    }
  }
}

}  // namespace engine::detail
