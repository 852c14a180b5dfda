/*
 * Connects the component to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and pose reads prefer the Box2D body over the transform. Moves and forces are
 * recorded in the private state for the world's next step, but a move without a body, or on a
 * Static one, writes the transform directly.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/physics2d_system.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (state_.system) state_.system->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
  if (Physics2DSystem* world = Physics2DSystem::current())
    world->Register(*this);
  else
    Physics2DSystem::WarnNoWorld(*this);
}

void Rigidbody2D::OnDisable() {
  if (state_.system) state_.system->Unregister(*this);
}

Vector2 Rigidbody2D::position() const {
  if (state_.body) return detail::FromB2(state_.body->GetPosition());
  return transform().position();
}

float Rigidbody2D::rotation() const {
  if (state_.body) return state_.body->GetAngle() * Mathf::Rad2Deg;
  return detail::PlanarAngle(transform().rotation()) * Mathf::Rad2Deg;
}

void Rigidbody2D::MovePosition(Vector2 target) {
  if (!ENGINE_ASSERT(detail::IsFinite(target), "Rigidbody2D::MovePosition: the position is not finite")) return;
  if (!state_.body || bodyType == RigidbodyType2D::Static) {
    Transform& t = transform();
    t.SetPosition({target.x, target.y, t.position().z});
    return;
  }
  state_.movePending = true;
  state_.moveTarget = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!ENGINE_ASSERT(std::isfinite(degrees), "Rigidbody2D::MoveRotation: the angle is not finite")) return;
  if (!state_.body || bodyType == RigidbodyType2D::Static) {
    Transform& t = transform();
    // Turns by the difference about z instead of replacing the rotation, which would lose a tilt
    // about x or y. From 30 to 90 degrees the turn is 60.
    const float turn = degrees - detail::PlanarAngle(t.rotation()) * Mathf::Rad2Deg;
    t.SetRotation(Quaternion::AngleAxis(turn, Vector3::forward()) * t.rotation());
    return;
  }
  state_.turnPending = true;
  state_.turnTarget = degrees;
}

// Calls add up until the state is consumed: forces of 2 and 3 along one axis count as 5.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!ENGINE_ASSERT(detail::IsFinite(force), "Rigidbody2D::AddForce: the force is not finite")) return;
  (mode == ForceMode2D::Impulse ? state_.impulse : state_.force) += force;
}

}  // namespace engine
