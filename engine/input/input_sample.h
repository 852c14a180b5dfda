// InputSample: one queued input of a frame: a platform event (from the window backend, tests or
// the input simulator) or a tilt reading for the accelerometer. Samples are applied in queue
// order at the frame's input pass. Shown by tests/input_simulator_test.cpp.
#pragma once

#include <variant>

#include "engine/core/platform_event.h"
#include "engine/math/vector3.h"

namespace engine {

struct TiltSample {
  Vector3 acceleration;  // in g
};

struct InputSample {
  std::variant<PlatformEvent, TiltSample> value;
  bool fromWindow = false;  // polled from the window backend
};

}  // namespace engine
