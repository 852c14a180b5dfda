/*
 * Getters that share one lookup helper, Cached, except for the game object, which is no component
 * and is taken straight from gameObject().
 */
#include "foundation/utils/plon_mono_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace {

// The slot is a reference to the caller's member, so the result is kept there. A failed lookup
// leaves it null, and the getter returns null.
template <class T>
T* Cached(engine::Ref<T>& slot, const engine::GameObject& owner) {
  if (T* cached = slot.get()) return cached;
  slot = owner.GetComponent<T>();
  return slot.get();
}

}  // namespace

engine::Transform* PlonMonoBehaviour::thisTransform() { return Cached(thisTransform_, gameObject()); }

engine::GameObject* PlonMonoBehaviour::thisGameObject() {
  if (!thisGameObject_) thisGameObject_ = &gameObject();
  return thisGameObject_.get();
}

engine::Rigidbody* PlonMonoBehaviour::thisRb() { return Cached(thisRb_, gameObject()); }

engine::SpriteRenderer* PlonMonoBehaviour::thisSpriteRenderer() { return Cached(thisSpriteRenderer_, gameObject()); }

engine::BoxCollider* PlonMonoBehaviour::thisBox() { return Cached(_thisBox, gameObject()); }
