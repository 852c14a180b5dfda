// TransformXts: set one or two coordinates of a transform's world or local position, keeping
// the others. Main thread. Shown by tests/xts_test.cpp.
#pragma once

#include "engine/core/fwd.h"
#include "engine/math/vector2.h"

namespace Quor_common::General::Extentions {

class TransformXts {
 public:
  TransformXts() = delete;

  static void SetX(engine::Transform& transform, float x);
  static void SetY(engine::Transform& transform, float y);
  static void SetZ(engine::Transform& transform, float z);
  static void SetXY(engine::Transform& transform, float x, float y);
  static void SetXY(engine::Transform& transform, engine::Vector2 point) { SetXY(transform, point.x, point.y); }

  static void SetLocalX(engine::Transform& transform, float x);
  static void SetLocalY(engine::Transform& transform, float y);
  static void SetLocalZ(engine::Transform& transform, float z);
  static void SetLocalXY(engine::Transform& transform, float x, float y);
  static void SetLocalXY(engine::Transform& transform, engine::Vector2 point) {
    SetLocalXY(transform, point.x, point.y);
  }
};

}  // namespace Quor_common::General::Extentions
