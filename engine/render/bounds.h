// Bounds: an axis-aligned box in world space (centre and extents), as renderers report their
// extent. Encapsulate grows it to include a point; Intersects2D compares x and y only (the
// renderers' culling). Value type. Shown by tests/draw_order_test.cpp.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  constexpr void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  constexpr bool Intersects2D(const Bounds& o) const {
    return min().x <= o.max().x && o.min().x <= max().x && min().y <= o.max().y && o.min().y <= max().y;
  }
};

}  // namespace engine
