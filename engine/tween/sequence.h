// Sequence: a tween playing other tweens and callbacks on its own timeline; items go in before it
// starts. Added tweens stop running alone: each starts (reading its start value) when the
// timeline reaches it, and dies with the sequence. Shown by sequence_test.cpp.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// Append puts a tween at the current end, Join at the start of the last added one, Insert at a
// given time; AppendInterval extends the end and AppendCallback calls at the end. Loops, delay,
// time mode, ease (Linear by default) and callbacks work as on any tween; Incremental loops act
// as Restart.
class Sequence final : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  friend struct Tweens;
  explicit Sequence(const Tween& handle) : Tween(handle) {}
};

}  // namespace engine
