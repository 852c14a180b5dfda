/*
 * Describes the physics types to the type registry: a struct, two enums, an abstract collider base
 * and then the concrete components, each field given as a string name with a member pointer. The
 * body enums come before the component whose fields use them, and the collider base comes before
 * the four colliders that name it through Base. The function works on the registry passed in and
 * keeps no state of its own.
 */
#include "engine/physics2d/register_physics2d.h"

#include "engine/core/reflect/type_registry.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/layer_mask.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

void RegisterPhysics2DComponents(TypeRegistry& r) {
  r.Struct<LayerMask>("LayerMask").Field("value", &LayerMask::value);
  r.Enum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                              {"Kinematic", RigidbodyType2D::Kinematic},
                                              {"Static", RigidbodyType2D::Static}});
  // Two of the names stand for combined flags: FreezePosition is 1 | 2 = 3 and FreezeAll is 3 | 4
  // = 7.
  r.Enum<RigidbodyConstraints2D>("RigidbodyConstraints2D",
                                 {{"None", RigidbodyConstraints2D::None},
                                  {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                  {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                  {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                  {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                  {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
  // The shared fields are listed once here; the 2D colliders below refer to this entry and add
  // just their own shape field.
  r.AddAbstract<Collider2D>("Collider2D")
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("density", &Collider2D::density);
  r.Add<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
  r.Add<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
  r.Add<PolygonCollider2D>("PolygonCollider2D").Base<Collider2D>().Field("points", &PolygonCollider2D::points);
  r.Add<EdgeCollider2D>("EdgeCollider2D").Base<Collider2D>().Field("points", &EdgeCollider2D::points);
  // Covers the public data fields. The private state, such as a pending move or gathered force, is
  // not registered.
  r.Add<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Field("drag", &Rigidbody2D::drag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("simulated", &Rigidbody2D::simulated)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation)
      .Field("constraints", &Rigidbody2D::constraints);
  // Has no Base call, so it lists its own isTrigger instead of relying on the 2D collider entry.
  r.Add<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("isTrigger", &BoxCollider::isTrigger);
  r.Add<Rigidbody>("Rigidbody")
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("mass", &Rigidbody::mass)
      .Field("velocity", &Rigidbody::velocity);
}

}  // namespace engine
