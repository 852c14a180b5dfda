// BoxCollider2D: a rectangle of `size` around the collider's offset, turned and scaled with the
// object. Shown by collider2d_geometry_test.cpp.
#pragma once

#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size = Vector2::one();  // local units, full width and height

 protected:
  bool GeometryChanged() const override;
  void BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) override;

 private:
  Vector2 builtSize_;
};

}  // namespace engine
