/*
 * Maps the local points through the given frame into one ring for the shape list, keeping a copy
 * so later edits can be detected.
 */
#include "engine/physics2d/polygon_collider2d.h"

#include "engine/physics2d/detail/shape_list.h"

namespace engine {

bool PolygonCollider2D::GeometryChanged() const { return !detail::SameBitsAll(points, builtPoints_); }

void PolygonCollider2D::BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) {
  builtPoints_ = points;
  std::vector<Vector2> ring;
  ring.reserve(points.size());
  for (Vector2 p : points) ring.push_back(frame.Apply(p));
  out.AddRing(ring);
}

}  // namespace engine
