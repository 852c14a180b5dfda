// PlonMonoBehaviour: component base that looks up its transform, object, 3D rigid body, sprite
// renderer and 3D box collider on first use and caches them; a missing or destroyed one is looked up again
// on the next read. Shown by utils/tests/plon_mono_behaviour_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/physics2d/fwd.h"
#include "engine/render/fwd.h"

class PlonMonoBehaviour : public engine::Behaviour {
 public:
  engine::Transform* thisTransform();
  engine::GameObject* thisGameObject();
  engine::Rigidbody* thisRb();
  engine::SpriteRenderer* thisSpriteRenderer();
  engine::BoxCollider* thisBox();

 protected:
  PlonMonoBehaviour() = default;

 private:
  engine::Ref<engine::Transform> thisTransform_;
  engine::Ref<engine::GameObject> thisGameObject_;
  engine::Ref<engine::Rigidbody> thisRb_;
  engine::Ref<engine::SpriteRenderer> thisSpriteRenderer_;
  engine::Ref<engine::BoxCollider> _thisBox;
};
