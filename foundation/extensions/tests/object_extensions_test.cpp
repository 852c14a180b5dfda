/*
 * Checks small helpers that work on engine objects and on cloneable values, with a fresh TestWorld
 * where objects are needed. The component and path helpers are called both on an object and on a
 * transform, since both ways must lead to the same answer. The clone test uses two unrelated types
 * to make the cast fail, and a log capture to tell the asserting form from the silent one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "foundation/extensions/game_object_extensions.h"
#include "foundation/extensions/iclonable_extensions.h"
#include "foundation/extensions/sprite_rendrer_extensions.h"
#include "foundation/extensions/transform_extensions.h"

namespace {

class Slot : public engine::Behaviour {};

TEST(GameObjectExtensions, GetOrAddComponentAddsOnlyWhenMissing) {
  engine::testing::TestWorld world;
  engine::GameObject* o = world.CreateObject("Item");
  Slot* first = nullptr;
  EXPECT_FALSE(GameObjectExtensions::GetOrAddComponent(*o, first));
  ASSERT_NE(first, nullptr);
  Slot* second = nullptr;
  // Starting from the transform leads to the same object, so the Slot added above is found and no
  // second one is made.
  EXPECT_TRUE(ComponentExtensions::GetOrAddComponent(o->transform(), second));
  EXPECT_EQ(second, first);
  EXPECT_EQ(o->GetComponents<Slot>().size(), 1u);
}

TEST(GameObjectExtensions, IsOnSceneWhenTheSceneHasAPath) {
  engine::testing::TestWorld world;
  engine::GameObject* unsaved = world.CreateObject("Unsaved");
  EXPECT_FALSE(GameObjectExtensions::IsOnScene(*unsaved));
  engine::SceneData& scene = world.world().CreateScene("Scene1", "Scenes/Scene1.scene.json", 0);
  // The new scene has to be active before the next object is created, because that is the scene
  // the object is placed in.
  world.world().SetActiveScene(scene.handle);
  EXPECT_TRUE(GameObjectExtensions::IsOnScene(*world.CreateObject("Placed")));
}

TEST(TransformExtensions, HierarchyPathFromTheRootJoinedByBackslashes) {
  engine::testing::TestWorld world;
  engine::GameObject* ui = world.CreateObject("UI");
  engine::GameObject* canvas = world.CreateObject("Canvas", ui);
  engine::GameObject* inventory = world.CreateObject("Inventory", canvas);
  EXPECT_EQ(GameObjectExtensions::GetHierarchyPath(*inventory), "UI\\Canvas\\Inventory");
  EXPECT_EQ(ComponentExtensions::GetHierarchyPath(ui->transform()), "UI");
}

TEST(TransformExtensions, MoveTowardsStepsAndLandsOnTheTarget) {
  engine::testing::TestWorld world;
  engine::GameObject* parent = world.CreateObject("Parent");
  // The parent stands at x = 10, so world and local positions differ: the mover starts at world
  // (10, 0, 0) with local position 0.
  parent->transform().SetPosition({10, 0, 0});
  engine::Transform& t = world.CreateObject("Mover", parent)->transform();
  TransformExtensions::MoveTowardsWorld(t, {10, 4, 0}, 1);
  EXPECT_NEAR(t.position().y, 1, 1e-5);
  // From y = 1 the target is 3 away, so a step of 100 must stop at 4 and not run past it.
  TransformExtensions::MoveTowardsWorld(t, {10, 4, 0}, 100);
  EXPECT_EQ(t.position(), engine::Vector3(10, 4, 0));
  // From y = 4 the target lies 1 above, so a step of -2 goes down to 2.
  TransformExtensions::MoveTowardsWorld(t, {10, 5, 0}, -2);
  EXPECT_NEAR(t.position().y, 2, 1e-5) << "a negative step moves away";
  TransformExtensions::MoveTowardsLocal(t, {3, 0, 0}, 100);
  EXPECT_EQ(t.localPosition(), engine::Vector3(3, 0, 0));
}

TEST(SpriteRendrerExtensions, EachSetterReplacesOneChannel) {
  engine::testing::TestWorld world;
  auto* sr = world.CreateWith<engine::SpriteRenderer>("Sprite");
  sr->color = {0.1f, 0.2f, 0.3f, 0.4f};
  SpriteRendrerExtensions::SetR(*sr, 1);
  SpriteRendrerExtensions::SetAlpha(*sr, 0);
  EXPECT_EQ(sr->color, engine::Color(1, 0.2f, 0.3f, 0));
  // r and a must keep the values set above, which shows that the setters do not undo each other.
  SpriteRendrerExtensions::SetG(*sr, 0.5f);
  SpriteRendrerExtensions::SetB(*sr, 0.6f);
  EXPECT_EQ(sr->color, engine::Color(1, 0.5f, 0.6f, 0));
}

struct Shape : ICloneable {
  // The copy constructor carries corners over, so a clone with 3 can be told from a new Shape with
  // 4.
  std::unique_ptr<ICloneable> Clone() const override { return std::make_unique<Shape>(*this); }
  int corners = 4;
};
// Shares nothing but the base with Shape, so a dynamic_cast of its clone to Shape gives null.
struct Other : ICloneable {
  std::unique_ptr<ICloneable> Clone() const override { return std::make_unique<Other>(); }
};

TEST(IClonableExtensions, CloneAsGivesNoneForAnotherTypeWhereCloneAsserts) {
  engine::testing::LogCapture log;
  Shape shape;
  shape.corners = 3;
  EXPECT_EQ(IClonableExtensions::Clone<Shape>(shape)->corners, 3);
  EXPECT_EQ(IClonableExtensions::CloneAs<Shape>(Other{}), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogType::Assert).empty());
  // The cast fails as it did for CloneAs, but this form logs one assertion and still returns null.
  EXPECT_EQ(IClonableExtensions::Clone<Shape>(Other{}), nullptr);
  EXPECT_EQ(log.Texts(engine::LogType::Assert).size(), 1u);
}

}  // namespace
