// A test world with the physics module installed, and builders for collider objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/physics2d_system.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

using Names = std::vector<std::string>;

inline TestWorldOptions PhysicsWorldOptions() {
  TestWorldOptions options;
  options.registerTypes = [](TypeRegistry& r) { RegisterPhysics2DComponents(r); };
  options.install = [](Context& c) { InstallPhysics2D(c); };
  return options;
}

class PhysicsTest : public ::testing::Test {
 public:
  // A new object at `position` (under `parent` in its local space) with a T on it.
  template <class T>
  T* Make(std::string_view name, Vector3 position = {}, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    return o->AddComponent<T>();
  }
  // A dynamic body without gravity, with a collider of type T.
  template <class T>
  T* MakeMover(std::string_view name, Vector3 position, Vector2 velocity) {
    T* c = Make<T>(name, position);
    auto* rb = c->gameObject().template AddComponent<Rigidbody2D>();
    rb->gravityScale = 0;
    rb->velocity = velocity;
    return c;
  }
  // One fixed step per call (the frame lasts exactly fixedDeltaTime).
  void FixedSteps(int count) { world.StepFrames(count, Time::fixedDeltaTime()); }

  static std::string NameOf(const Collider2D* c) { return c ? c->gameObject().name() : "none"; }
  static Names NamesOf(const std::vector<RaycastHit2D>& hits) {
    Names out;
    for (const RaycastHit2D& h : hits) out.push_back(NameOf(h.collider));
    return out;
  }
  static Names NamesOf(const std::vector<Collider2D*>& colliders) {
    Names out;
    for (const Collider2D* c : colliders) out.push_back(NameOf(c));
    return out;
  }

  Names journal;  // declared before the world, whose teardown may still write to it
  TestWorld world{PhysicsWorldOptions()};
};

}  // namespace engine::testing
