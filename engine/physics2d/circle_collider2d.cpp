/*
 * Supplies one circle and remembers its local radius for change detection.
 */
#include "engine/physics2d/circle_collider2d.h"

#include "engine/physics2d/detail/shape_list.h"

namespace engine {

bool CircleCollider2D::GeometryChanged() const { return !detail::SameBits(radius, builtRadius_); }

void CircleCollider2D::BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) {
  builtRadius_ = radius;
  // Under a scale of 2 by 3, radius 0.5 becomes 1.5.
  out.AddCircle(frame.Apply(Vector2::zero()), radius * frame.MaxScale());
}

}  // namespace engine
