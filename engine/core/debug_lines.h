// DebugLines: the context's development lines, added by Debug::DrawLine. Nothing draws them into
// the game picture; tools and tests read lines(). A line lives until the end of the frame in
// which the scaled game time reaches its expiry (added time + duration), so a duration of 0
// lasts to the end of the current frame. Main thread only. Shown by debug_lines_test.cpp.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

struct DebugLine {
  Vector3 from;
  Vector3 to;
  Color color;
  float expiry = 0;  // scaled game time, seconds
};

class DebugLines {
 public:
  // A duration below 0 or not a number counts as 0.
  void Add(Vector3 from, Vector3 to, Color color, float duration, float now);
  // Drops the lines whose expiry is at or before `now`; the context calls it at every frame end.
  void EndFrame(float now);
  const std::vector<DebugLine>& lines() const { return lines_; }

 private:
  std::vector<DebugLine> lines_;
};

}  // namespace engine
