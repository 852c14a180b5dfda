// Collider2D: base of the 2D collider shapes. While live (enabled on an active object) it is in
// the current physics world; its shape follows the object's world position, z rotation and
// scale, on the nearest live Rigidbody2D of the object or its parents, else on a static body of
// its own. Geometry that is zero-sized or not finite is left out with one warning. Changes to
// fields and transforms reach the world at the next query or step. Shown by collider2d_geometry_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/detail/collider_state.h"
#include "engine/physics2d/fwd.h"

namespace engine {

namespace detail {
struct PhysicsAccess;
struct ShapeList;
}  // namespace detail

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  Vector2 offset;          // local units, shape centre from the object's origin
  bool isTrigger = false;  // reports overlaps without colliding
  float density = 1.f;     // mass per unit area; shares a body's mass between its colliders

  // The body its shape moves with, or none (static).
  Rigidbody2D* attachedRigidbody() const;
  // World axis-aligned bounds; a zero-size rect at the object's position when it has no shape.
  Rect bounds() const;
  // Whether the shape contains the world point (edges contain nothing).
  bool OverlapPoint(Vector2 point) const;

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;

  // True when the shape's own fields differ from what was built.
  virtual bool GeometryChanged() const = 0;
  // Adds the shape, mapped through `frame` (offset included), and remembers the built fields.
  virtual void BuildShapes(const detail::Affine2D& frame, detail::ShapeList& out) = 0;

 private:
  friend struct detail::PhysicsAccess;
  detail::ColliderState state_;
};

}  // namespace engine
