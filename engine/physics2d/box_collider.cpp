/*
 * Registers the collider with the current physics world on enable, and unregisters it on disable
 * or destruction if system_ is still set.
 */
#include "engine/physics2d/box_collider.h"

#include "engine/physics2d/physics2d_system.h"

namespace engine {

BoxCollider::~BoxCollider() {
  if (system_) system_->Unregister(*this);
}

void BoxCollider::OnEnable() {
  if (Physics2DSystem* world = Physics2DSystem::current())
    world->Register(*this);
  else
    Physics2DSystem::WarnNoWorld(*this);
}

void BoxCollider::OnDisable() {
  if (system_) system_->Unregister(*this);
}

}  // namespace engine
