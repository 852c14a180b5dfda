/*
 * Supplies the rectangle as one convex polygon and remembers the size it was built from, so a
 * later edit of the field is noticed.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/physics2d/detail/shape_list.h"

namespace engine {

bool BoxCollider2D::GeometryChanged() const { return !detail::SameBits(size, builtSize_); }

void BoxCollider2D::BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) {
  builtSize_ = size;
  // Size (2, 1) gives local corners from (-1, -0.5) to (1, 0.5).
  const Vector2 h = size * 0.5f;
  const Vector2 corners[] = {frame.Apply({-h.x, -h.y}), frame.Apply({h.x, -h.y}), frame.Apply({h.x, h.y}),
                             frame.Apply({-h.x, h.y})};
  out.AddConvex(corners);
}

}  // namespace engine
