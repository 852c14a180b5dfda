// Playback arithmetic shared by the clip player and the animator: the clip-local time of an
// unwrapped playback time, the event passes inside a playback window, and the delivery of one
// event. Shown by animation_test.cpp (events across loops and ping-pong turns).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine::detail {

// Seconds into the clip: repeated (Loop), folded (PingPong) or clamped (else) to [0, length].
double LocalClipTime(double time, WrapMode wrap, float length);

struct EventPass {
  double at;          // unwrapped playback time of the pass
  std::size_t event;  // index in clip.events()
};

// Every pass of the clip's events that playback makes going from `from` to `to` (backwards when
// to < from), in playback order; `from` itself counts only when includeFrom. Each event passes
// once per cycle (once at a ping-pong turn). At most the last 64 cycles of a window are played.
std::vector<EventPass> EventPasses(const AnimationClip& clip, WrapMode wrap, double from, double to, bool includeFrom);

// SendMessage to `target` with the parameter that fits the receiving operation.
void SendAnimationEvent(GameObject& target, const AnimationEvent& event);

}  // namespace engine::detail
