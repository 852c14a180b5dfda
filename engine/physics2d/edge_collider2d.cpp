/*
 * Builds one chain from the points and detects later edits by comparing them with a local-space
 * copy.
 */
#include "engine/physics2d/edge_collider2d.h"

#include "engine/physics2d/detail/shape_list.h"

namespace engine {

bool EdgeCollider2D::GeometryChanged() const { return !detail::SameBitsAll(points, builtPoints_); }

void EdgeCollider2D::BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) {
  // Copied before the frame is applied, so movement alone is no geometry change.
  builtPoints_ = points;
  std::vector<Vector2> line;
  line.reserve(points.size());
  for (Vector2 p : points) line.push_back(frame.Apply(p));
  out.AddChain(line);
}

}  // namespace engine
