/*
 * Ties a 2D collider's lifetime to the physics world and answers geometry queries from its Box2D
 * fixtures. Both queries sync transforms first, so moves and field edits made since the last step
 * are seen, and the fixture list is read only after that.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/detail/physics_access.h"
#include "engine/physics2d/detail/shape_list.h"
#include "engine/physics2d/physics2d_system.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

Collider2D::~Collider2D() {
  if (state_.system) state_.system->Forget(*this);
}

void Collider2D::OnEnable() {
  if (Physics2DSystem* world = Physics2DSystem::current())
    world->Register(*this);
  else
    Physics2DSystem::WarnNoWorld(*this);
}

void Collider2D::OnDisable() {
  if (state_.system) state_.system->Unregister(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return detail::NearestLiveBody(gameObject()); }

Rect Collider2D::bounds() const {
  if (state_.system) state_.system->SyncTransforms();
  if (state_.fixtures.empty()) {
    const Vector3 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  // Starts from a real fixture because a default b2AABB holds no usable bounds; combining the
  // first one again changes nothing.
  b2AABB box = state_.fixtures.front()->GetAABB(0);
  for (const b2Fixture* f : state_.fixtures) box.Combine(f->GetAABB(0));
  return Rect::MinMaxRect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (state_.system) state_.system->SyncTransforms();
  // One shape may be made of several fixtures, so a hit in one is enough.
  for (const b2Fixture* f : state_.fixtures)
    if (f->TestPoint(detail::ToB2(point))) return true;
  return false;
}

}  // namespace engine
