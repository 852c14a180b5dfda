/*
 * Stamps each drawn line with the game time at which it ends and sweeps out the expired ones at
 * frame end.
 */
#include "engine/core/debug_lines.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float duration, float now) {
  // The negated test also catches NaN, whose expiry would compare false forever and never be
  // removed.
  if (!(duration > 0)) duration = 0;
  lines_.push_back({from, to, color, now + duration});
}

void DebugLines::EndFrame(float now) {
  std::erase_if(lines_, [now](const DebugLine& line) { return line.expiry <= now; });
}

template <>
DebugLines& DefaultInstance<DebugLines>() {
  static DebugLines lines;
  return lines;
}

void Debug::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration) {
  Current<DebugLines>().Add(from, to, color, duration, Time::time());
}

}  // namespace engine
