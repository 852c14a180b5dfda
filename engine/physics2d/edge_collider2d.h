// EdgeCollider2D: an open line through its points, hit from both sides; it encloses nothing, so
// point overlaps and rays starting on it never report it as containing. Segments shorter than
// the smallest shape size are left out. Shown by collider2d_geometry_test.cpp.
#pragma once

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0.f}, {0.5f, 0.f}};  // local units

 protected:
  bool GeometryChanged() const override;
  void BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) override;

 private:
  std::vector<Vector2> builtPoints_;
};

}  // namespace engine
