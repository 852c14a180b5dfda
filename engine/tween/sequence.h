// Sequence: a tween that plays other tweens (and callbacks) on its own timeline. Items go in
// before it starts: Append at the current end, Join at the start of the last added tween,
// Insert at a given time, AppendInterval extends the end, AppendCallback calls at the end.
// Added tweens stop running by themselves; the sequence starts each when its timeline reaches
// it (reading its start value then), and they die with the sequence. Loops, delay, time mode,
// ease (Linear by default) and callbacks work as on any tween. Shown by sequence_test.cpp.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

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
