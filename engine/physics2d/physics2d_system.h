// Physics2DSystem: the physics world of an engine context: 2D colliders and bodies on Box2D and
// the 3D box colliders. InstallPhysics2D adds it; while it lives it is Current<Physics2DSystem>()
// and owns the layer names. FixedStep: sync, b2World::Step(fixedDeltaTime, 8, 3), write poses
// back, deliver contact callbacks (see collision2d.h). Main thread only.
// Shown by rigidbody2d_test.cpp and contact2d_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/fwd.h"
#include "engine/physics2d/layer_mask.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

namespace detail {
class World2D;
class ContactRecorder;
class ContactTable;
struct ContactNotice;
}  // namespace detail

struct Physics2DSettings {
  Vector2 gravity{0.f, -9.81f};         // units per second squared
  bool queriesStartInColliders = true;  // a ray reports the colliders it starts in
  bool queriesHitTriggers = true;       // queries see trigger colliders
};

class Physics2DSystem final : public FrameSystem {
 public:
  explicit Physics2DSystem(Context& context);
  ~Physics2DSystem() override;
  Physics2DSystem(const Physics2DSystem&) = delete;
  Physics2DSystem& operator=(const Physics2DSystem&) = delete;

  // The installed world, or none.
  static Physics2DSystem* current();
  // Logs that `component` has no world to join.
  static void WarnNoWorld(const Component& component);

  Physics2DSettings settings;

  void FixedStep() override;
  // Brings the world up to date with moved transforms and changed fields; queries call it.
  void SyncTransforms();

  // Queries (they sync first); the rules are Physics2D's.
  std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, const QueryFilter2D& filter,
                                    bool all);
  std::vector<Collider2D*> OverlapPoint(Vector2 point, const QueryFilter2D& filter);
  std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, const QueryFilter2D& filter);
  std::vector<Collider2D*> OverlapBox(Vector2 center, Vector2 size, float angle, const QueryFilter2D& filter);
  const std::vector<BoxCollider*>& boxColliders() const { return boxes_; }

  // The components join while live. Unregistering a collider raises Exit for its contacts.
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void Register(BoxCollider& box);
  void Unregister(BoxCollider& box);
  // Leaves without callbacks (a component destroyed while still registered).
  void Forget(Collider2D& collider);

 private:
  void Deliver(const std::vector<detail::ContactNotice>& notices);

  Context& context_;
  std::unique_ptr<detail::ContactRecorder> recorder_;
  std::unique_ptr<detail::ContactTable> contacts_;
  std::unique_ptr<detail::World2D> world_;
  std::vector<BoxCollider*> boxes_;
  LayerNames layers_;
  CurrentScope<Physics2DSystem> scope_{this};
  CurrentScope<LayerNames> layersScope_{&layers_};
};

}  // namespace engine
