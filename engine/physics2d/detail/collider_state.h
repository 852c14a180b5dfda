// What the physics world keeps on each 2D collider and body: the Box2D objects, the poses and
// built values the sync compares against, and query scratch. Written only by the world.
// Shown by collider2d_geometry_test.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/fwd.h"

class b2Body;
class b2Fixture;

namespace engine::detail {

// Grouped by use, hot first, so that a sync with nothing moved and a query each touch few
// cache lines: what every sync reads, what queries read, then what only a move or a rebuild
// reads.
struct ColliderState {
  bool attach = true;    // resolve the rigidbody at the next sync
  bool build = true;     // rebuild the fixtures at the next sync
  bool trigger = false;  // built values: trigger, offset, density and frame
  bool warned = false;   // bad geometry or pose reported
  int layer = 0;         // the object's layer as of the last sync
  b2Body* body = nullptr;  // ownBody or the rigidbody's body
  Vector2 offset;
  float density = 0;
  // As of the last sync, for queries:
  float depth = 0;          // world z
  std::uint64_t stamp = 0;  // query scratch: which query saw it last, and where
  int slot = -1;
  std::uint64_t order = 0;  // registration order, ties in query results
  std::size_t place = 0;    // index in the world's collider list
  Transform* transform = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the body component its fixtures sit on, or none
  // Read when something moved or the fixtures are rebuilt:
  GameObject* parent = nullptr;  // parent when the attachment was resolved
  b2Body* ownBody = nullptr;     // static body of a collider without a rigidbody
  Vector3 position;              // world pose last pushed to ownBody
  Quaternion rotation;
  Affine2D frame;
  // The transform's world pose and frame in its body as of its world stamp `poseStamp`.
  std::uint64_t poseStamp = 0;
  Rigidbody2D* poseOwner = nullptr;
  Vector3 posePosition;
  Quaternion poseRotation;
  Vector3 poseScale;
  Affine2D ownerFrame;
  Physics2DSystem* system = nullptr;  // the world it is registered with
  std::vector<b2Fixture*> fixtures;
};

// Body settings as last applied to Box2D.
struct BodySettings {
  int type = -1;
  float gravityScale = 1, drag = 0, angularDrag = 0, mass = 1;
  bool fixedRotation = false;
  bool enabled = true;
  bool operator==(const BodySettings&) const = default;
};

struct BodyState {
  Physics2DSystem* system = nullptr;
  b2Body* body = nullptr;
  Vector3 position;  // transform pose that matches the body pose
  Quaternion rotation;
  Vector2 bodyPosition;
  float bodyAngle = 0;  // radians
  bool poseValid = true;
  bool warned = false;
  bool massDirty = true;
  BodySettings applied;
  Vector2 velocity;           // velocities as last written or read
  float angularVelocity = 0;  // degrees per second
  bool movePending = false, turnPending = false;
  Vector2 moveTarget;
  float turnTarget = 0;  // degrees
  Vector2 force, impulse;
  // Per step: what the step must put back.
  Vector2 keepVelocity;
  float keepAngularVelocity = 0;
  Vector2 heldPosition;
  bool restoreVelocity = false, restoreAngular = false;
};

}  // namespace engine::detail
