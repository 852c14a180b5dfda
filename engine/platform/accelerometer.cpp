/*
 * Keeps one acceleration vector and replaces it only when the sensor is present and the new value
 * is finite.
 */
#include "engine/platform/accelerometer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

void Accelerometer::Set(Vector3 a) {
  if (!present_) {
    Debug::LogWarning("ACCELEROMETER: the device has none; tilt ignored");
    return;
  }
  // One bad component rejects the whole vector, so the last accepted reading stays intact.
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) {
    Debug::LogWarning(fmt::format("ACCELEROMETER: tilt ({}, {}, {}) is not finite; ignored", a.x, a.y, a.z));
    return;
  }
  acceleration_ = a;
}

template <>
Accelerometer& DefaultInstance<Accelerometer>() {
  static Accelerometer accelerometer;
  return accelerometer;
}

}  // namespace engine
