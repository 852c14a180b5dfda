// Forward declarations of the physics module's public types, for headers that only pass them.
// collision2d.h and raycast_hit2d.h build on it; shown by contact2d_test.cpp.
#pragma once

namespace engine {
class Collider2D;
class BoxCollider2D;
class CircleCollider2D;
class PolygonCollider2D;
class EdgeCollider2D;
class Rigidbody2D;
class Physics2DSystem;
class LayerNames;
class BoxCollider;
class Rigidbody;
struct Collision2D;
struct ContactPoint2D;
struct RaycastHit2D;
struct QueryFilter2D;
struct Physics2D;
struct LayerMask;
struct Ray;
struct RaycastHit;
struct Physics;
class ITriggerHandler2D;
class ICollisionHandler2D;
}  // namespace engine
