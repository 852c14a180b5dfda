/*
 * Advances the Box2D world at the fixed rate, answers queries against it and keeps track of the
 * components taking part. Contacts go from the recorder through the contact table, which turns
 * them into notices; those are delivered after the solver has finished, so handlers do not run
 * inside it. Queries sync before reading and use the settings as they are at that call.
 * Unregistering a collider feeds the same delivery path outside a step.
 */
#include "engine/physics2d/physics2d_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/detail/contact_delivery.h"
#include "engine/physics2d/detail/contact_table.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/query2d.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/detail/world2d.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

// The world is built from a reference to the recorder, so recorder_ must stay declared before
// world_: members are initialized in declaration order.
Physics2DSystem::Physics2DSystem(Context& context)
    : context_(context),
      recorder_(std::make_unique<detail::ContactRecorder>()),
      contacts_(std::make_unique<detail::ContactTable>()),
      world_(std::make_unique<detail::World2D>(*recorder_)) {}

Physics2DSystem::~Physics2DSystem() {
  // A box that outlives the world must not keep pointing at it.
  for (BoxCollider* box : boxes_) box->system_ = nullptr;
  // Done in the body so the world goes while the current-world scopes, contact table and recorder
  // still exist; left to member destruction, the scopes would go first.
  world_.reset();
}

Physics2DSystem* Physics2DSystem::current() {
  return CurrentSlot<Physics2DSystem>::instance;
}

void Physics2DSystem::WarnNoWorld(const Component& component) {
  Debug::LogWarning(
      "PHYSICS2D: no physics world is installed; " + detail::Describe(component) + " takes no part in physics",
      &component);
}

void Physics2DSystem::SyncTransforms() { world_->Sync(); }

void Physics2DSystem::FixedStep() {
  const float dt = context_.time().fixedDeltaTime;
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0)) return;
  world_->Sync();
  // Settings are public and can bypass SetGravity's check. On a bad value the step still runs,
  // with the gravity the world last received.
  if (ENGINE_ASSERT(detail::IsFinite(settings.gravity), "Physics2DSystem: gravity is not finite"))
    world_->world().SetGravity(detail::ToB2(settings.gravity));
  world_->PrepareStep(dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  world_->FinishStep();
  // Comes after FinishStep so that handlers see the poses this step produced.
  Deliver(contacts_->Apply(recorder_->Take()));
}

void Physics2DSystem::Deliver(const std::vector<detail::ContactNotice>& notices) {
  for (const detail::ContactNotice& n : notices) {
    if (n.phase == detail::ContactPhase::Enter) {
      // An earlier handler in this loop may have ended the contact, for example by unregistering a
      // collider; its Enter is then dropped. Other phases skip this check.
      if (!contacts_->IsCurrent(n)) continue;
      // Marked before the callback, so the table already counts the contact as entered if the
      // handler changes the world.
      contacts_->MarkEntered(n);
    }
    detail::DeliverContact(n, *contacts_);
  }
}

std::vector<RaycastHit2D> Physics2DSystem::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                   const QueryFilter2D& filter, bool all) {
  world_->Sync();
  const detail::QueryRules rules{filter, settings.queriesHitTriggers, settings.queriesStartInColliders};
  return detail::Raycast(*world_, origin, direction, distance, rules, all);
}

std::vector<Collider2D*> Physics2DSystem::OverlapPoint(Vector2 point, const QueryFilter2D& filter) {
  world_->Sync();
  // The fixed true stands in for queriesStartInColliders, so that setting affects rays only.
  return detail::OverlapPoint(*world_, point, {filter, settings.queriesHitTriggers, true});
}

std::vector<Collider2D*> Physics2DSystem::OverlapCircle(Vector2 center, float radius, const QueryFilter2D& filter) {
  // Bad input returns before the sync. A radius of zero is accepted.
  if (!detail::IsFinite(center) || !std::isfinite(radius) || radius < 0) return {};
  world_->Sync();
  // The circle stays at its local origin; the transform below places it.
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform xf(detail::ToB2(center), b2Rot(0));
  return detail::OverlapShape(*world_, circle, xf, {filter, settings.queriesHitTriggers, true});
}

std::vector<Collider2D*> Physics2DSystem::OverlapBox(Vector2 center, Vector2 size, float angle,
                                                     const QueryFilter2D& filter) {
  if (!detail::IsFinite(center) || !std::isfinite(angle)) return {};
  // A size of (2, 1) gives corners from (-1, -0.5) to (1, 0.5), listed counter-clockwise around
  // the origin.
  const Vector2 h = size * 0.5f;
  const Vector2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  detail::ShapeList shapes;
  // Size has no check of its own here; whatever AddConvex refuses yields an empty result.
  if (!shapes.AddConvex(corners)) return {};
  world_->Sync();
  b2Transform xf(detail::ToB2(center), b2Rot(angle * Mathf::Deg2Rad));
  return detail::OverlapShape(*world_, shapes.polygons.front(), xf, {filter, settings.queriesHitTriggers, true});
}

void Physics2DSystem::Register(Collider2D& collider) {
  world_->Add(collider);
  detail::PhysicsAccess::State(collider).system = this;
}

// Contacts leave the table first and their Exit notices are held locally until the collider has
// left the world, so a handler that queries the world no longer finds it.
void Physics2DSystem::Unregister(Collider2D& collider) {
  std::vector<detail::ContactNotice> exits = contacts_->Remove(collider.GetInstanceID());
  world_->Remove(collider);
  Deliver(exits);
}

void Physics2DSystem::Forget(Collider2D& collider) {
  // The returned Exit notices are dropped on purpose: the collider is being destroyed and no
  // handler should run.
  contacts_->Remove(collider.GetInstanceID());
  world_->Remove(collider);
}

void Physics2DSystem::Register(Rigidbody2D& body) {
  world_->Add(body);
  detail::PhysicsAccess::State(body).system = this;
}

void Physics2DSystem::Unregister(Rigidbody2D& body) { world_->Remove(body); }

void Physics2DSystem::Register(BoxCollider& box) {
  boxes_.push_back(&box);
  box.system_ = this;
}

void Physics2DSystem::Unregister(BoxCollider& box) {
  // Keeps the order of the remaining boxes, which decides ties in Physics::RaycastAll.
  std::erase(boxes_, &box);
  box.system_ = nullptr;
}

}  // namespace engine
