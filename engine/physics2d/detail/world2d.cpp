/*
 * Keeps Box2D's bodies and fixtures matched to the game's colliders. Sync runs in a fixed order:
 * gaps closed, rigid bodies synced, colliders synced, masses applied. A collider hangs on the
 * rigid body NearestLiveBody finds, with its pose folded into the fixture frame, or else owns a
 * static body that carries position and rotation while the frame holds the scale. Each collider's
 * state records what was last pushed, and differences from it decide whether to attach, move or
 * rebuild.
 */
#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/transform.h"
#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"

namespace engine::detail {

namespace {

void WarnOnce(Collider2D& c, ColliderState& s, const char* what) {
  // Rebuild clears the flag on success, so a collider that breaks again is reported again.
  if (s.warned) return;
  s.warned = true;
  Debug::LogWarning("PHYSICS2D: " + Describe(c) + " " + what + "; it takes no part in physics", &c);
}

}  // namespace

World2D::World2D(b2ContactListener& listener) : world_(b2Vec2(0.f, -9.81f)) {
  world_.SetContactListener(&listener);
  // Sleeping bodies would miss colliders that code moves onto them.
  world_.SetAllowSleeping(false);
}

World2D::~World2D() {
  // The states hold pointers into world_, which is destroyed right after this body runs.
  for (Collider2D* c : colliders_)
    if (c) PhysicsAccess::State(*c) = ColliderState{};
  for (Rigidbody2D* rb : bodies_) PhysicsAccess::State(*rb) = BodyState{};
}

// `out` is left unwritten when there are no fixtures.
bool World2D::Bounds(b2AABB& out) const {
  bool any = false;
  for (const Collider2D* c : colliders_) {
    if (!c) continue;
    for (b2Fixture* f : PhysicsAccess::State(*c).fixtures) {
      if (any) {
        out.Combine(f->GetAABB(0));
      } else {
        out = f->GetAABB(0);
        any = true;
      }
    }
  }
  return any;
}

void World2D::Add(Collider2D& c) {
  ColliderState& s = PhysicsAccess::State(c);
  // Numbers are not reused, so they give registration order even after removals.
  s.order = ++nextOrder_;
  s.attach = s.build = true;
  s.place = colliders_.size();
  colliders_.push_back(&c);
}

void World2D::Remove(Collider2D& c) {
  // Fixtures first: they may sit on a rigid body's b2Body, which stays alive.
  DestroyFixtures(c);
  DestroyOwnBody(c);
  // A scene's unload removes all its colliders: a gap now, closed once at the next sync.
  colliders_[PhysicsAccess::State(c).place] = nullptr;
  ++gaps_;
  PhysicsAccess::State(c) = ColliderState{};
}

void World2D::CloseGaps() {
  if (gaps_ == 0) return;
  // [A, null, B] becomes [A, B], and B's place goes from 2 to 1. `out` never passes the read
  // position, so no unread entry is overwritten.
  std::size_t out = 0;
  for (Collider2D* c : colliders_)
    if (c) {
      PhysicsAccess::State(*c).place = out;
      colliders_[out++] = c;
    }
  colliders_.resize(out);
  gaps_ = 0;
}

void World2D::Sync() {
  CloseGaps();
  // Before the colliders: SyncBody may create a b2Body and ask for a reattach, which the next line
  // picks up within this same Sync.
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
  const bool reattach = std::exchange(reattach_, false);
  // No transform changed since the last sync: every collider keeps its pose, parent and body.
  const std::uint64_t changes = Transform::worldChanges();
  const bool moved = reattach || changes != seenChanges_;
  seenChanges_ = changes;
  // A warning's log handler may add or remove colliders meanwhile: the list is read afresh.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    // Colliders and their objects lie apart in memory: ask for the next ones early.
    if (i + 8 < colliders_.size())
      if (const Collider2D* ahead = colliders_[i + 8]) {
        Prefetch(ahead, 1);
        Prefetch(&PhysicsAccess::State(*ahead), 1);
      }
    if (i + 4 < colliders_.size())
      if (const Collider2D* ahead = colliders_[i + 4]) Prefetch(&ahead->gameObject(), 1);
    if (Collider2D* c = colliders_[i]) SyncCollider(*c, reattach, moved);
  }
  // After all fixtures: creating or destroying one can make Box2D recompute mass from density, and
  // one ApplyMass covers any number of rebuilt colliders.
  for (Rigidbody2D* rb : bodies_)
    if (PhysicsAccess::State(*rb).massDirty) ApplyMass(*rb);
}

void World2D::SyncCollider(Collider2D& c, bool reattach, bool moved) {
  ColliderState& s = PhysicsAccess::State(c);
  const GameObject& o = c.gameObject();
  // Read ahead of the early return, since a new layer need not come with a moved transform.
  s.layer = o.layer();
  if (!moved && !s.attach && s.body) {
    // The last sync placed the body and built the frame for a pose that still holds.
    if (s.build || FieldsChanged(c)) {
      // A copy, because Rebuild takes the frame by reference and assigns s.frame.
      const Affine2D frame = s.frame;
      Rebuild(c, frame);
    }
    return;
  }
  if (reattach || s.attach || o.parent() != s.parent) Attach(c);
  Transform& t = o.transform();
  // The pose is computed again only when the transform or one above it changed.
  const std::uint64_t stamp = t.worldStamp();
  // The owner counts as well, as ownerFrame is relative to it.
  if (stamp != s.poseStamp || &t != s.transform || s.rigidbody != s.poseOwner) {
    const WorldPose fresh = WorldPoseOf(t);
    s.posePosition = fresh.position;
    s.poseRotation = fresh.rotation;
    s.poseScale = fresh.scale;
    if (s.rigidbody) s.ownerFrame = FrameInOwner(t, s.rigidbody->transform());
    s.poseStamp = stamp;
    s.poseOwner = s.rigidbody;
  }
  const WorldPose pose{s.posePosition, s.poseRotation, s.poseScale};
  s.transform = &t;
  s.depth = pose.position.z;
  bool sameFrame;
  Affine2D frame;
  if (s.rigidbody) {
    // Null while the rigid body has had no finite pose; the collider then waits without fixtures.
    b2Body* body = PhysicsAccess::State(*s.rigidbody).body;
    if (body != s.body) {
      s.body = body;
      s.build = true;
    }
    frame = s.ownerFrame;
    sameFrame = SameBits(frame, s.frame);
  } else {
    // A move alone shifts the static body and keeps its fixtures; a change of scale alters the
    // frame and rebuilds them.
    if (!s.ownBody || !SameBits(pose.position, s.position) || !SameBits(pose.rotation, s.rotation))
      PlaceOwnBody(c, pose);
    sameFrame = s.frame.IsScaling(pose.scale);
  }
  if (!s.body) return;
  if (s.build || !sameFrame || FieldsChanged(c)) Rebuild(c, s.rigidbody ? frame : Affine2D::Scaling(pose.scale));
}

bool World2D::FieldsChanged(const Collider2D& c) {
  const ColliderState& s = PhysicsAccess::State(c);
  return !SameBits(c.offset, s.offset) || c.isTrigger != s.trigger || !SameBits(c.density, s.density) ||
         PhysicsAccess::GeometryChanged(c);
}

void World2D::Attach(Collider2D& c) {
  ColliderState& s = PhysicsAccess::State(c);
  s.attach = false;
  s.poseStamp = 0;  // the body may have moved to another ancestor
  s.parent = c.gameObject().parent();
  Rigidbody2D* rb = NearestLiveBody(c.gameObject());
  if (rb == s.rigidbody) return;
  // Before s.rigidbody changes, so that the old owner's mass is marked dirty.
  DestroyFixtures(c);
  if (rb) DestroyOwnBody(c);
  s.rigidbody = rb;
  // Filled in by SyncCollider from the new owner, or by PlaceOwnBody when there is none.
  s.body = nullptr;
  s.build = true;
}

void World2D::PlaceOwnBody(Collider2D& c, const WorldPose& pose) {
  ColliderState& s = PhysicsAccess::State(c);
  const Vector3 p = pose.position;
  const Quaternion q = pose.rotation;
  s.position = p;
  s.rotation = q;
  proxiesMoved_ = true;
  if (!IsFinite(p) || !IsFinite(q)) {
    DestroyOwnBody(c);
    WarnOnce(c, s, "has a position or rotation that is not finite");
    return;
  }
  if (s.ownBody) {
    s.ownBody->SetTransform(b2Vec2(p.x, p.y), PlanarAngle(q));
    return;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(p.x, p.y);
  def.angle = PlanarAngle(q);
  s.ownBody = s.body = world_.CreateBody(&def);
  s.build = true;
}

void World2D::Rebuild(Collider2D& c, const Affine2D& frame) {
  ColliderState& s = PhysicsAccess::State(c);
  DestroyFixtures(c);
  // Recorded, with `build` cleared, before the checks below can return: a refused collider is
  // tried again once something differs from these values.
  s.frame = frame;
  s.offset = c.offset;
  s.trigger = c.isTrigger;
  s.density = c.density;
  s.build = false;
  proxiesMoved_ = true;
  ShapeList shapes;
  PhysicsAccess::BuildShapes(c, frame.Shifted(c.offset), shapes);
  if (shapes.empty()) return WarnOnce(c, s, "has no usable shape (zero size or not finite)");
  if (!std::isfinite(c.density) || c.density < 0) return WarnOnce(c, s, "has a density below zero or not finite");
  s.warned = false;
  // CreateFixture clones the shape, so `shapes` may go at the end of this function.
  for (const b2Shape* shape : shapes.All()) {
    b2FixtureDef def;
    def.shape = shape;
    def.density = c.density;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    s.fixtures.push_back(s.body->CreateFixture(&def));
  }
  if (s.rigidbody) PhysicsAccess::State(*s.rigidbody).massDirty = true;
}

void World2D::DestroyFixtures(Collider2D& c) {
  ColliderState& s = PhysicsAccess::State(c);
  // Also covers a null s.body, which goes with an empty list.
  if (s.fixtures.empty()) return;
  for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
  s.fixtures.clear();
  if (s.rigidbody) PhysicsAccess::State(*s.rigidbody).massDirty = true;
}

void World2D::DestroyOwnBody(Collider2D& c) {
  ColliderState& s = PhysicsAccess::State(c);
  if (!s.ownBody) return;
  // DestroyBody would free the fixtures and leave s.fixtures dangling.
  if (s.body == s.ownBody) DestroyFixtures(c);
  world_.DestroyBody(s.ownBody);
  if (s.body == s.ownBody) s.body = nullptr;
  s.ownBody = nullptr;
}

}  // namespace engine::detail
