/*
 * Turns scripted gestures into the platform events a finger or keyboard would cause. Calls check
 * their arguments and append to one queue, which Advance later plays strictly in order, so two
 * timed gestures never overlap. The table of held fingers follows the calls, not the playback: it
 * describes the state after the whole queue has run. That lets a script queue a press, moves and a
 * release without stepping a frame in between.
 */
#include "engine/input/input_simulator.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/key_code.h"

namespace engine {
namespace {

InputSample Pointer(PlatformEventType type, int finger, Vector2 position) {
  PlatformEvent e;
  e.type = type;
  e.pointerId = finger;
  e.position = position;
  return {e};
}

// The sample keeps fromWindow false, so a scripted arrow key counts as a key but does not tilt the
// accelerometer.
InputSample KeyEvent(PlatformEventType type, std::string_view name) {
  PlatformEvent e;
  e.type = type;
  e.key = std::string(name);
  return {e};
}

}  // namespace

bool InputSimulator::CheckPosition(Vector2 p) const {
  if (std::isfinite(p.x) && std::isfinite(p.y)) return true;
  Debug::LogError(fmt::format("INPUT: scripted position ({}, {}) is not finite; ignored", p.x, p.y));
  return false;
}

bool InputSimulator::CheckFree(int finger, std::string_view what) const {
  if (!held_.count(finger)) return true;
  Debug::LogWarning(fmt::format("INPUT: {} with finger {} already down; ignored", what, finger));
  return false;
}

bool InputSimulator::CheckSeconds(float seconds) const {
  // Zero is accepted. NaN and infinity are refused, since such a gesture would never finish and
  // would block the queue behind it.
  if (std::isfinite(seconds) && seconds >= 0) return true;
  Debug::LogError(fmt::format("INPUT: gesture length {} s is not a duration; ignored", seconds));
  return false;
}

bool InputSimulator::Tap(Vector2 screen, int finger) {
  if (!CheckPosition(screen) || !CheckFree(finger, "tap")) return false;
  gestures_.push_back({.samples = {Pointer(PlatformEventType::PointerDown, finger, screen),
                                   Pointer(PlatformEventType::PointerUp, finger, screen)}});
  return true;
}

bool InputSimulator::Press(Vector2 screen, int finger) {
  if (!CheckPosition(screen) || !CheckFree(finger, "press")) return false;
  gestures_.push_back({.samples = {Pointer(PlatformEventType::PointerDown, finger, screen)}});
  // Recorded at once, so a later call in the same script can already move or release this finger.
  held_[finger] = screen;
  return true;
}

bool InputSimulator::MoveTo(Vector2 screen, int finger) {
  if (!CheckPosition(screen)) return false;
  auto it = held_.find(finger);
  if (it == held_.end() && finger != 0) {
    Debug::LogWarning(fmt::format("INPUT: move of finger {}, which is not down; ignored", finger));
    return false;
  }
  if (it != held_.end()) it->second = screen;
  gestures_.push_back({.samples = {Pointer(PlatformEventType::PointerMove, finger, screen)}});
  return true;
}

bool InputSimulator::Release(int finger) {
  auto it = held_.find(finger);
  if (it == held_.end()) {
    Debug::LogWarning(fmt::format("INPUT: release of finger {}, which is not down; ignored", finger));
    return false;
  }
  // The lift happens at the last scripted position; it is read here because the erase below
  // invalidates the iterator.
  gestures_.push_back({.samples = {Pointer(PlatformEventType::PointerUp, finger, it->second)}});
  held_.erase(it);
  return true;
}

bool InputSimulator::Drag(Vector2 from, Vector2 to, float seconds, int finger) {
  if (!CheckPosition(from) || !CheckPosition(to) || !CheckSeconds(seconds) || !CheckFree(finger, "drag"))
    return false;
  QueueTimed(Kind::Drag, from, to, seconds, finger);
  return true;
}

bool InputSimulator::Hold(Vector2 screen, float seconds, int finger) {
  if (!CheckPosition(screen) || !CheckSeconds(seconds) || !CheckFree(finger, "hold")) return false;
  QueueTimed(Kind::Hold, screen, screen, seconds, finger);
  return true;
}

void InputSimulator::QueueTimed(Kind kind, Vector2 from, Vector2 to, float seconds, int finger) {
  gestures_.push_back({.kind = kind, .finger = finger, .from = from, .to = to, .seconds = seconds});
}

bool InputSimulator::Key(std::string_view name) {
  const std::optional<KeyCode> key = KeyCodeFromName(name);
  if (!key || *key == KeyCode::None) {
    Debug::LogWarning(fmt::format("INPUT: unknown key '{}'; ignored", name));
    return false;
  }
  // Short names are replaced by the full one, so "left" is queued as "LeftArrow".
  const std::string_view canonical = KeyCodeName(*key);
  gestures_.push_back({.samples = {KeyEvent(PlatformEventType::KeyDown, canonical),
                                   KeyEvent(PlatformEventType::KeyUp, canonical)}});
  return true;
}

bool InputSimulator::Tilt(Vector3 a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) {
    Debug::LogError(fmt::format("INPUT: tilt ({}, {}, {}) is not finite; ignored", a.x, a.y, a.z));
    return false;
  }
  gestures_.push_back({.samples = {{TiltSample{a}}}});
  return true;
}

// Instant gestures are all emitted in one frame, up to and including the first step of a timed
// one. A tap's down and up therefore leave together; InputState defers the up, which makes the tap
// last into the next frame.
void InputSimulator::Advance(float unscaledDelta, std::vector<InputSample>& out) {
  while (!gestures_.empty()) {
    Gesture& g = gestures_.front();
    // Read before the pop, which destroys the gesture that g refers to.
    const bool timed = g.kind != Kind::Instant;
    if (!Step(g, unscaledDelta, out)) return;
    gestures_.pop_front();
    if (timed) return;  // the next gesture starts on the next frame
  }
}

// The press frame adds no time. With 0.05 s frames, a 0.1 s drag sends down, a move to the
// midpoint, a move to the end, then up, over four frames. A hold of the same length sends down,
// nothing, then up, over three.
bool InputSimulator::Step(Gesture& g, float unscaledDelta, std::vector<InputSample>& out) {
  if (g.kind == Kind::Instant) {
    out.insert(out.end(), g.samples.begin(), g.samples.end());
    return true;
  }
  if (!g.started) {
    g.started = true;
    out.push_back(Pointer(PlatformEventType::PointerDown, g.finger, g.from));
    return false;
  }
  if (g.arrived) {
    out.push_back(Pointer(PlatformEventType::PointerUp, g.finger, g.to));
    return true;
  }
  constexpr float kSlack = 1e-4f;  // float sums of frame times fall just short of round lengths
  g.elapsed += unscaledDelta;
  const bool done = g.elapsed >= g.seconds - kSlack;
  if (g.kind == Kind::Drag) {
    // Forcing 1 on the last step lands exactly on the end point, whether the time sum overshot or
    // stopped within the slack, and avoids dividing by a zero length.
    const float t = done || g.seconds <= 0 ? 1.f : g.elapsed / g.seconds;
    out.push_back(Pointer(PlatformEventType::PointerMove, g.finger, Vector2::Lerp(g.from, g.to, t)));
    // Like a finger, it rests on the end point for a frame, so the last drag event is there.
    if (done) {
      g.arrived = true;
      return false;
    }
  }
  if (done) out.push_back(Pointer(PlatformEventType::PointerUp, g.finger, g.to));
  return done;
}

}  // namespace engine
