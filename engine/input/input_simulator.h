// InputSimulator: the scripted finger of tests and scripted runs. Calls queue, behind earlier
// gestures, the same events a finger or key would; Drag and Hold play over frames by unscaled
// time. Step frames until busy() is false. Bad input is logged and the call returns false.
// Shown by tests/input_simulator_test.cpp.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "engine/input/input_sample.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class InputSimulator {
 public:
  // `pending`: the input system's samples still waiting for a frame.
  explicit InputSimulator(const std::deque<InputSample>& pending) : pending_(pending) {}

  // Screen pixels, bottom-left origin; `finger` is the pointer id (0 is also the mouse).
  bool Tap(Vector2 screen, int finger = 0);
  bool Press(Vector2 screen, int finger = 0);
  // Moves a pressed finger; finger 0 when not pressed hovers the mouse.
  bool MoveTo(Vector2 screen, int finger = 0);
  bool Release(int finger = 0);
  // Press at `from`, moves each frame along the line, release at `to` once `seconds` passed.
  bool Drag(Vector2 from, Vector2 to, float seconds, int finger = 0);
  // Press, and release once `seconds` passed.
  bool Hold(Vector2 screen, float seconds, int finger = 0);
  // Presses the key for one frame; names as KeyCodeFromName reads them.
  bool Key(std::string_view name);
  bool Tilt(Vector3 acceleration);

  // Gestures still running or samples still waiting.
  bool busy() const { return !gestures_.empty() || !pending_.empty(); }

  // The input system's call at each input pass: appends this frame's samples.
  void Advance(float unscaledDelta, std::vector<InputSample>& out);

 private:
  enum class Kind { Instant, Drag, Hold };
  struct Gesture {
    Kind kind = Kind::Instant;
    std::vector<InputSample> samples;  // Instant
    int finger = 0;
    Vector2 from, to;
    float seconds = 0;
    float elapsed = 0;
    bool started = false;
    bool arrived = false;  // a drag has reached its end and lifts on the next frame
  };

  bool CheckPosition(Vector2 screen) const;
  bool CheckFree(int finger, std::string_view what) const;
  bool CheckSeconds(float seconds) const;
  void QueueTimed(Kind kind, Vector2 from, Vector2 to, float seconds, int finger);
  // Emits the gesture's samples for this frame; true when it has finished.
  static bool Step(Gesture& gesture, float unscaledDelta, std::vector<InputSample>& out);

  const std::deque<InputSample>& pending_;
  std::deque<Gesture> gestures_;
  std::map<int, Vector2> held_;  // fingers pressed by the queued gestures, at their last position
};

}  // namespace engine
