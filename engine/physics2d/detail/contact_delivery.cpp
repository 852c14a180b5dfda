/*
 * Turns one contact notice into handler calls for side a, then side b. Each side collects its
 * handlers first, then checks the notice and the handler again before every call, because an
 * earlier handler may have destroyed, disabled or moved something. Collision handlers on one side
 * share a single Collision2D, filled in before the first call.
 */
#include "engine/physics2d/detail/contact_delivery.h"

#include <exception>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"

namespace engine::detail {

namespace {

// Takes a snapshot, so handlers that add or remove components do not disturb the walk over
// components(). The Ref shows later whether the behaviour still exists; the raw handler pointer
// may be used only after that check.
template <class Handler>
std::vector<std::pair<Ref<Behaviour>, Handler*>> LiveHandlers(const GameObject& o) {
  std::vector<std::pair<Ref<Behaviour>, Handler*>> out;
  for (const auto& component : o.components()) {
    auto* b = dynamic_cast<Behaviour*>(component.get());
    if (!b || !b->IsAlive() || !b->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(b)) out.emplace_back(Ref<Behaviour>(b), h);
  }
  return out;
}

template <class Fn>
void CallHandler(Behaviour& b, Fn&& fn) {
  CallGuarded(std::forward<Fn>(fn), "unknown exception", &b);
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A collider without a body counts as at rest.
Vector2 VelocityOf(const Collider2D& c) {
  const b2Body* body = PhysicsAccess::State(c).body;
  return body ? FromB2(body->GetLinearVelocity()) : Vector2::zero();
}

// Gathers the points of every touching fixture pair shared by the two colliders, so a shape made
// of several fixtures can yield more than one manifold's worth. The result is empty when self has
// no body.
std::vector<ContactPoint2D> PointsBetween(const Collider2D& self, const Collider2D& other) {
  std::vector<ContactPoint2D> out;
  b2Body* body = PhysicsAccess::State(self).body;
  if (!body) return out;
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    b2Contact* c = edge->contact;
    if (!c->IsTouching()) continue;
    const Collider2D* ca = ColliderOf(c->GetFixtureA());
    const Collider2D* cb = ColliderOf(c->GetFixtureB());
    // The body's contact list also covers its other colliders, and Box2D may put self on either
    // end, so both fixtures are matched in both orders.
    const bool selfIsA = ca == &self && cb == &other;
    if (!selfIsA && !(cb == &self && ca == &other)) continue;
    b2WorldManifold world;
    c->GetWorldManifold(&world);
    // Box2D's normal points from A to B; ours from the other collider to this one.
    const Vector2 normal = FromB2(world.normal) * (selfIsA ? -1.f : 1.f);
    // Only the first pointCount entries of the world manifold are filled in.
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      out.push_back({FromB2(world.points[i]), normal, world.separations[i]});
  }
  return out;
}

// An Exit skips the table check because Apply and Remove have already erased its pair; it needs
// only both colliders to exist.
bool StillValid(const ContactNotice& n, const ContactTable& table) {
  return n.a && n.b && (n.phase == ContactPhase::Exit || table.IsCurrent(n));
}

void DeliverTrigger(const ContactNotice& n, const ContactTable& table, Collider2D& self, Collider2D& other) {
  for (auto& [ref, handler] : LiveHandlers<ITriggerHandler2D>(self.gameObject())) {
    if (!StillValid(n, table)) return;
    Behaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    CallHandler(*b, [&, h = handler] {
      switch (n.phase) {
        case ContactPhase::Enter: h->OnTriggerEnter2D(other); break;
        case ContactPhase::Stay: h->OnTriggerStay2D(other); break;
        case ContactPhase::Exit: h->OnTriggerExit2D(other); break;
      }
    });
  }
}

void DeliverCollision(const ContactNotice& n, const ContactTable& table, Collider2D& self, Collider2D& other,
                      bool selfIsA) {
  auto handlers = LiveHandlers<ICollisionHandler2D>(self.gameObject());
  // Leaves before the contact list is walked when nobody would receive the result.
  if (handlers.empty()) return;
  Collision2D collision;
  collision.collider = &other;
  collision.otherCollider = &self;
  const ColliderState& os = PhysicsAccess::State(other);
  collision.rigidbody = os.system ? os.rigidbody : NearestLiveBody(other.gameObject());  // left the world: Exit
  collision.gameObject = &other.gameObject();
  if (n.phase != ContactPhase::Exit) collision.contacts = PointsBetween(self, other);
  // Enter uses the velocity recorded when contact began, since the solver may have changed it by
  // now. It is stored as a minus b: with a at 3 and b at -1, side a gets 4 and side b gets -4.
  // Stay and Exit use the current velocities.
  collision.relativeVelocity = n.phase == ContactPhase::Enter ? (selfIsA ? n.relativeVelocity : -n.relativeVelocity)
                                                              : VelocityOf(self) - VelocityOf(other);
  for (auto& [ref, handler] : handlers) {
    if (!StillValid(n, table)) return;
    Behaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    CallHandler(*b, [&, h = handler] {
      switch (n.phase) {
        case ContactPhase::Enter: h->OnCollisionEnter2D(collision); break;
        case ContactPhase::Stay: h->OnCollisionStay2D(collision); break;
        case ContactPhase::Exit: h->OnCollisionExit2D(collision); break;
      }
    });
  }
}

}  // namespace

void DeliverContact(const ContactNotice& n, const ContactTable& table) {
  for (bool sideA : {true, false}) {
    // Handlers of the first side may have ended the pair or destroyed a collider, so this is
    // tested again before the Refs are dereferenced.
    if (!StillValid(n, table)) return;
    Collider2D& self = sideA ? *n.a.get() : *n.b.get();
    Collider2D& other = sideA ? *n.b.get() : *n.a.get();
    if (n.trigger)
      DeliverTrigger(n, table, self, other);
    else
      DeliverCollision(n, table, self, other, sideA);
  }
}

}  // namespace engine::detail
