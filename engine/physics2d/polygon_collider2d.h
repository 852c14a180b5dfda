// PolygonCollider2D: a closed ring of points (either winding). A convex ring of up to eight
// points is one shape; any other simple ring is split into triangles; a self-crossing ring has
// no shape and is reported once. Shown by collider2d_geometry_test.cpp.
#pragma once

#include <vector>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};  // local units

 protected:
  bool GeometryChanged() const override;
  void BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) override;

 private:
  std::vector<Vector2> builtPoints_;
};

}  // namespace engine
