// Rigidbody2D: puts its object, and the colliders on it and below it, under physics. While live
// it owns a Box2D body; each fixed step the world applies changed fields, velocities, forces and
// moves, steps, then writes dynamic and kinematic poses back to the transform and reads the
// velocities back into the fields. A transform moved by code teleports the body.
// Shown by rigidbody2d_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/detail/collider_state.h"

namespace engine {

namespace detail {
struct PhysicsAccess;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Flags; FreezeRotation has the same effect as freezeRotation.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity;           // units per second; read back after every step
  float angularVelocity = 0;  // degrees per second, counter-clockwise; read back after every step
  float gravityScale = 1.f;   // times the world gravity
  float mass = 1.f;           // mass units, > 0
  float drag = 0.f;           // linear damping per second, >= 0
  float angularDrag = 0.05f;  // angular damping per second, >= 0
  bool simulated = true;      // false: no motion, no contacts, not hit by queries
  bool freezeRotation = false;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

  // The body's world position and z rotation in degrees (the transform's until it has a body).
  Vector2 position() const;
  float rotation() const;

  // Moves to a world position (or rotation, degrees) over the next fixed step, pushing what is
  // in the way; the velocity fields are kept. A Static body is placed at once.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);
  // Force: applied over the next fixed step (mass units * units / s^2). Impulse: at once, as a
  // change of momentum at the next step.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct detail::PhysicsAccess;
  detail::BodyState state_;
};

}  // namespace engine
