/*
 * Turns the building calls into store edits: each locks its handle, works out a time and passes it
 * to the store. A failed call changes nothing and still returns the sequence, so a chain goes on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/detail/tween_store.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
  detail::TweenCore* seq;
  if (auto store = Lock(seq)) Insert(seq->duration, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  detail::TweenCore* seq;
  // Intervals and callbacks do not move lastInsertAt: after a 2 second tween appended at 0 and a 1
  // second interval, Join still starts at 0.
  if (auto store = Lock(seq)) Insert(store->extras(*seq).lastInsertAt, tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  detail::TweenCore* seq;
  detail::TweenCore* child;
  auto store = Lock(seq);
  auto childStore = tween.Lock(child);
  if (!ENGINE_ASSERT(store && childStore == store, "Sequence: an empty sequence, or a dead tween or one of another context"))
    return *this;
  store->Insert(*seq, std::max(0.f, atSeconds), *child);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  detail::TweenCore* seq;
  if (auto store = Lock(seq)) store->Extend(*seq, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  detail::TweenCore* seq;
  if (auto store = Lock(seq)) store->InsertCallback(*seq, seq->duration, std::move(callback));
  return *this;
}

}  // namespace engine
