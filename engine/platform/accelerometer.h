// Accelerometer: the simulated tilt sensor: the current acceleration in g, (0, 0, -1) when the
// phone lies flat, set by tests and scripts (Set). "accelerometer=0" makes
// the device have none: acceleration() reads zero and Set is ignored. Lacks noise and
// filtering. Shown by accelerometer_test.cpp.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

class Accelerometer {
 public:
  static constexpr Vector3 kFlat{0, 0, -1};

  explicit Accelerometer(bool present = true) : present_(present) {}

  bool present() const { return present_; }
  Vector3 acceleration() const { return present_ ? acceleration_ : Vector3::zero(); }
  // A non-finite value, or any value on a device without the sensor, is logged and ignored.
  void Set(Vector3 acceleration);

 private:
  bool present_;
  Vector3 acceleration_ = kFlat;
};

}  // namespace engine
