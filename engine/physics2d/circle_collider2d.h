// CircleCollider2D: a circle of `radius` around the collider's offset; the radius grows with the
// larger of the object's x and y scale. Shown by collider2d_geometry_test.cpp.
#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;  // local units

 protected:
  bool GeometryChanged() const override;
  void BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) override;

 private:
  float builtRadius_ = 0;
};

}  // namespace engine
