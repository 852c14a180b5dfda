// PhysicsAccess: the physics world's way into the private state and shape hooks of the
// components; nothing outside the physics module uses it. Shown by rigidbody2d_test.cpp.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

struct PhysicsAccess {
  static ColliderState& State(Collider2D& c) { return c.state_; }
  static const ColliderState& State(const Collider2D& c) { return c.state_; }
  static BodyState& State(Rigidbody2D& r) { return r.state_; }
  static const BodyState& State(const Rigidbody2D& r) { return r.state_; }
  static bool GeometryChanged(const Collider2D& c) { return c.GeometryChanged(); }
  static void BuildShapes(Collider2D& c, const Affine2D& frame, ShapeList& out) { c.BuildShapes(frame, out); }
};

// The first Rigidbody2D in the world on the object or up its parents.
inline Rigidbody2D* NearestLiveBody(const GameObject& o) {
  for (const GameObject* x = &o; x; x = x->parent())
    for (const auto& component : x->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && PhysicsAccess::State(*rb).system) return rb;
  return nullptr;
}

// "'Name' (Type)" for log lines.
inline std::string Describe(const Component& c) { return "'" + c.name() + "' (" + c.TypeName() + ")"; }

}  // namespace engine::detail
