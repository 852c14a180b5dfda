/*
 * Carries rigid bodies through the simulation. SyncBody pushes pose and settings, and ApplyMass
 * turns the wanted mass into Box2D mass data. Around the step, PrepareStep hands over velocities,
 * forces and pending moves, and FinishStep copies velocities and poses back to the game. BodyState
 * keeps the values last exchanged, so a later difference means that something else wrote them.
 * PrepareStep, Step and FinishStep must run in that order, since the last one undoes temporary
 * velocities the first one set.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/detail/world2d.h"

namespace engine::detail {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The fields as Box2D may take them; a bad value keeps the applied one and is reported once.
BodySettings Wanted(Rigidbody2D& rb, BodyState& s) {
  const BodySettings& was = s.applied;
  BodySettings want;
  bool bad = false;
  // With a drag of -1 and 0.5 applied before, this returns 0.5 and sets `bad`.
  auto pick = [&bad](float value, float fallback, bool ok) {
    bad = bad || !ok;
    return ok ? value : fallback;
  };
  want.type = static_cast<int>(rb.bodyType);
  want.gravityScale = pick(rb.gravityScale, was.gravityScale, std::isfinite(rb.gravityScale));
  want.drag = pick(rb.drag, was.drag, std::isfinite(rb.drag) && rb.drag >= 0);
  want.angularDrag = pick(rb.angularDrag, was.angularDrag, std::isfinite(rb.angularDrag) && rb.angularDrag >= 0);
  want.mass = pick(rb.mass, was.mass, std::isfinite(rb.mass) && rb.mass > 0);
  want.fixedRotation = rb.freezeRotation || Has(rb.constraints, RigidbodyConstraints2D::FreezeRotation);
  // A pose that is not finite switches an existing body off instead of destroying it.
  want.enabled = rb.simulated && s.poseValid;
  if (bad && !s.warned)
    Debug::LogWarning(
        "PHYSICS2D: " + Describe(rb) + " has a mass, drag or gravity scale out of range; the last good value is kept",
        &rb);
  // A good set of values arms the warning again.
  s.warned = bad;
  return want;
}

}  // namespace

void World2D::Add(Rigidbody2D& rb) {
  bodies_.push_back(&rb);
  // Colliders already registered may now have a nearer body.
  reattach_ = true;
}

void World2D::Remove(Rigidbody2D& rb) {
  // Removes the nulls, as the loop dereferences each entry.
  CloseGaps();
  for (Collider2D* c : colliders_) {
    ColliderState& cs = PhysicsAccess::State(*c);
    if (cs.rigidbody != &rb) continue;
    // Must run while cs.rigidbody and cs.body are still set, and before DestroyBody below frees
    // the fixtures listed here.
    DestroyFixtures(*c);
    cs.rigidbody = nullptr;
    cs.body = nullptr;
    cs.attach = true;
  }
  BodyState& s = PhysicsAccess::State(rb);
  if (s.body) world_.DestroyBody(s.body);
  std::erase(bodies_, &rb);
  s = BodyState{};
  reattach_ = true;
}

void World2D::SyncBody(Rigidbody2D& rb) {
  BodyState& s = PhysicsAccess::State(rb);
  const WorldPose pose = WorldPoseOf(rb.transform());
  const Vector3 p = pose.position;
  const Quaternion q = pose.rotation;
  // Compares with the transform's pose last seen, which FinishStep updates, so a move made by the
  // simulation is not pushed back.
  if (!s.body || !SameBits(p, s.position) || !SameBits(q, s.rotation)) {
    s.position = p;
    s.rotation = q;
    s.poseValid = IsFinite(p) && IsFinite(q);
    proxiesMoved_ = true;
    if (s.poseValid) {
      s.bodyPosition = {p.x, p.y};
      s.bodyAngle = PlanarAngle(q);
      if (s.body) {
        s.body->SetTransform(detail::ToB2(s.bodyPosition), s.bodyAngle);
      } else {
        b2BodyDef def;
        def.position = detail::ToB2(s.bodyPosition);
        def.angle = s.bodyAngle;
        def.type = b2_dynamicBody;
        s.body = world_.CreateBody(&def);
        // `applied` has to describe the new body, as ApplySettings pushes just what differs from
        // it.
        s.applied = BodySettings{};
        s.applied.type = static_cast<int>(RigidbodyType2D::Dynamic);
        s.massDirty = true;
        reattach_ = true;
      }
    }
  }
  if (s.body) ApplySettings(rb);
}

void World2D::ApplySettings(Rigidbody2D& rb) {
  BodyState& s = PhysicsAccess::State(rb);
  const BodySettings want = Wanted(rb, s);
  if (want == s.applied) return;
  proxiesMoved_ = true;
  b2Body& b = *s.body;
  if (want.type != s.applied.type) b.SetType(ToB2(rb.bodyType));
  if (want.gravityScale != s.applied.gravityScale) b.SetGravityScale(want.gravityScale);
  if (want.drag != s.applied.drag) b.SetLinearDamping(want.drag);
  if (want.angularDrag != s.applied.angularDrag) b.SetAngularDamping(want.angularDrag);
  if (want.fixedRotation != s.applied.fixedRotation) b.SetFixedRotation(want.fixedRotation);
  if (want.enabled != s.applied.enabled) b.SetEnabled(want.enabled);
  // SetType and SetFixedRotation make Box2D recompute mass from the shapes, which would lose the
  // wanted one.
  s.massDirty = s.massDirty || want.type != s.applied.type || want.mass != s.applied.mass ||
                want.fixedRotation != s.applied.fixedRotation;
  s.applied = want;
}

void World2D::ApplyMass(Rigidbody2D& rb) {
  BodyState& s = PhysicsAccess::State(rb);
  s.massDirty = false;
  // Box2D takes mass data for dynamic bodies alone; a later change to dynamic sets massDirty
  // again.
  if (!s.body || s.body->GetType() != b2_dynamicBody) return;
  // Brings back the mass by density, which an earlier SetMassData replaced.
  s.body->ResetMassData();
  b2MassData shaped;
  s.body->GetMassData(&shaped);
  b2MassData out;
  out.mass = s.applied.mass;
  out.center.SetZero();
  out.I = 0;
  if (shaped.mass > 0) {
    // Keep the shapes' distribution, scaled to the wanted mass. Box2D asserts a positive
    // central inertia, so one lost in rounding leaves the body without rotation instead.
    const float far = b2Dot(shaped.center, shaped.center) * out.mass;
    const float central = (shaped.I - shaped.mass * b2Dot(shaped.center, shaped.center)) * (out.mass / shaped.mass);
    out.center = shaped.center;
    if (central > 1e-4f * far && central > 0) out.I = central + far;
  }
  s.body->SetMassData(&out);
}

void World2D::PrepareStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    BodyState& s = PhysicsAccess::State(*rb);
    s.restoreVelocity = s.restoreAngular = false;
    // Forces, impulses and pending moves of a disabled body stay stored until it is enabled.
    if (!s.body || !s.body->IsEnabled()) continue;
    b2Body& b = *s.body;
    if (!SameBits(rb->velocity, s.velocity)) {
      if (ENGINE_ASSERT(IsFinite(rb->velocity), "Rigidbody2D: velocity is not finite"))
        b.SetLinearVelocity(detail::ToB2(rb->velocity));
      else
        rb->velocity = s.velocity;
    }
    if (s.applied.fixedRotation) rb->angularVelocity = 0;
    if (!SameBits(rb->angularVelocity, s.angularVelocity)) {
      if (ENGINE_ASSERT(std::isfinite(rb->angularVelocity), "Rigidbody2D: angularVelocity is not finite"))
        b.SetAngularVelocity(rb->angularVelocity * Mathf::Deg2Rad);
      else
        rb->angularVelocity = s.angularVelocity;
    }
    // After the velocity is set, which would otherwise erase the impulse. An impulse changes
    // velocity at once, so keepVelocity below includes it; a force waits for the step.
    if (s.impulse.sqrMagnitude() > 0) b.ApplyLinearImpulseToCenter(detail::ToB2(s.impulse), true);
    if (s.force.sqrMagnitude() > 0) b.ApplyForceToCenter(detail::ToB2(s.force), true);
    s.impulse = s.force = Vector2::zero();
    if (s.movePending) {
      s.movePending = false;
      s.keepVelocity = FromB2(b.GetLinearVelocity());
      s.restoreVelocity = true;
      // The velocity that arrives in one step: from x = 1 to 3 in 0.02 gives 100. dt must be above
      // zero.
      b.SetLinearVelocity(detail::ToB2((s.moveTarget - FromB2(b.GetPosition())) / dt));
    }
    if (s.turnPending) {
      s.turnPending = false;
      s.keepAngularVelocity = b.GetAngularVelocity();
      s.restoreAngular = true;
      // The difference is in degrees, Box2D's velocity in radians: 20 degrees over 0.02 is about
      // 17.45 per second.
      b.SetAngularVelocity(Mathf::DeltaAngle(b.GetAngle() * Mathf::Rad2Deg, s.turnTarget) * Mathf::Deg2Rad / dt);
    }
    s.heldPosition = FromB2(b.GetPosition());
    b2Vec2 v = b.GetLinearVelocity();
    // Last, so that frozen axes also cancel pending moves and impulses.
    if (Has(rb->constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (Has(rb->constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    b.SetLinearVelocity(v);
  }
}

void World2D::Step(float dt, int velocityIterations, int positionIterations) {
  const bool moving = std::any_of(bodies_.begin(), bodies_.end(), [](Rigidbody2D* rb) {
    const b2Body* b = PhysicsAccess::State(*rb).body;
    // Static bodies don't move in a step, so they alone don't call for one.
    return b && b->IsEnabled() && b->GetType() != b2_staticBody;
  });
  if (!moving && !proxiesMoved_) return;
  proxiesMoved_ = false;
  world_.Step(dt, velocityIterations, positionIterations);
}

void World2D::FinishStep() {
  for (Rigidbody2D* rb : bodies_) {
    BodyState& s = PhysicsAccess::State(*rb);
    if (!s.body || !s.body->IsEnabled()) continue;
    b2Body& b = *s.body;
    // Ahead of the read below, so the velocity made up for a move doesn't reach the game.
    if (s.restoreVelocity) b.SetLinearVelocity(detail::ToB2(s.keepVelocity));
    if (s.restoreAngular) b.SetAngularVelocity(s.keepAngularVelocity);
    const bool holdX = Has(rb->constraints, RigidbodyConstraints2D::FreezePositionX);
    const bool holdY = Has(rb->constraints, RigidbodyConstraints2D::FreezePositionY);
    // Zero velocity going in is not enough, as forces and contacts act during the step.
    if (holdX || holdY) {
      b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
      if (holdX) {
        p.x = s.heldPosition.x;
        v.x = 0;
      }
      if (holdY) {
        p.y = s.heldPosition.y;
        v.y = 0;
      }
      b.SetTransform(p, b.GetAngle());
      b.SetLinearVelocity(v);
    }
    rb->velocity = s.velocity = FromB2(b.GetLinearVelocity());
    rb->angularVelocity = s.angularVelocity = b.GetAngularVelocity() * Mathf::Rad2Deg;
    if (b.GetType() == b2_staticBody) continue;
    const Vector2 bp = FromB2(b.GetPosition());
    const float ba = b.GetAngle();
    // A resting body leaves its transform untouched, so it gives Sync no change to follow.
    if (SameBits(bp, s.bodyPosition) && SameBits(ba, s.bodyAngle)) continue;
    Transform& t = rb->transform();
    t.SetPosition({bp.x, bp.y, t.position().z});
    if (!SameBits(ba, s.bodyAngle)) {
      // Turning by the difference about the forward axis, applied on the left, keeps any tilt out
      // of the plane.
      const float turn = (ba - PlanarAngle(t.rotation())) * Mathf::Rad2Deg;
      t.SetRotation(Quaternion::AngleAxis(turn, Vector3::forward()) * t.rotation());
    }
    s.bodyPosition = bp;
    s.bodyAngle = ba;
    // Read back, since the transform may round what was set, and SyncBody would take the
    // difference for a new move.
    const WorldPose now = WorldPoseOf(t);
    s.position = now.position;
    s.rotation = now.rotation;
  }
}

}  // namespace engine::detail
