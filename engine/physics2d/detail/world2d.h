// World2D: the Box2D world behind Physics2DSystem and its live colliders and bodies, in
// registration order. Sync() brings Box2D up to date, comparing each object with what it last
// pushed (no transform read when none changed, no rebuild unless something did); PrepareStep and
// FinishStep wrap b2World::Step for the bodies. Never called while Box2D is stepping.
// Shown by collider2d_geometry_test.cpp and rigidbody2d_test.cpp.
#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics2d/fwd.h"

namespace engine::detail {

struct Affine2D;
struct WorldPose;

class World2D {
 public:
  explicit World2D(b2ContactListener& listener);
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  b2World& world() { return world_; }
  std::size_t colliderCount() const { return colliders_.size() - gaps_; }
  // Union of every fixture's bounds; false when there is none.
  bool Bounds(b2AABB& out) const;
  // A fresh value for the colliders' query scratch.
  std::uint64_t NextStamp() { return ++stamp_; }

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);

  void Sync();
  void PrepareStep(float dt);
  // b2World::Step, left out when it could change nothing: every enabled body static (static
  // fixtures never touch one another) and no fixture made or moved since the last step.
  void Step(float dt, int velocityIterations, int positionIterations);
  void FinishStep();

 private:
  void SyncBody(Rigidbody2D& rb);
  void ApplySettings(Rigidbody2D& rb);
  void ApplyMass(Rigidbody2D& rb);
  // `moved`: a transform may have changed since the last sync.
  void SyncCollider(Collider2D& c, bool reattach, bool moved);
  // The collider's own fields differ from what its fixtures were built from.
  static bool FieldsChanged(const Collider2D& c);
  void Attach(Collider2D& c);
  void PlaceOwnBody(Collider2D& c, const WorldPose& pose);
  void Rebuild(Collider2D& c, const Affine2D& frame);
  void DestroyFixtures(Collider2D& c);
  void DestroyOwnBody(Collider2D& c);
  // Drops the places removed colliders left in colliders_, keeping the order.
  void CloseGaps();

  b2World world_;
  std::vector<Collider2D*> colliders_;  // a removed one leaves a null until CloseGaps
  std::size_t gaps_ = 0;
  std::vector<Rigidbody2D*> bodies_;
  bool reattach_ = false;
  bool proxiesMoved_ = false;  // Box2D may hold fixtures to pair at the next step
  std::uint64_t seenChanges_ = 0;  // Transform::worldChanges() at the last sync
  std::uint64_t nextOrder_ = 0;
  std::uint64_t stamp_ = 0;
};

}  // namespace engine::detail
