/*
 * Tests the life of a Singleton registration: the first instance takes the slot, a later one
 * removes its own object, and destroying the holder frees the slot. The slot is static and so
 * shared by all tests here, which is why each one builds its own world and expects to start with
 * no instance.
 */
#include "foundation/general/singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace {

class Director : public Quor_common::General::Singleton<Director> {
 public:
  // Counts per instance, so 1 means that this very Director was registered, once.
  int awakes = 0;

 protected:
  void OnSingletonAwake() override { ++awakes; }
};

// A kept object is recognised by its scene, which is the world's persistent one.
bool IsKeptAcrossLoads(const engine::GameObject& o, engine::testing::TestWorld& world) {
  return o.scene().handle() == world.world().persistentSceneHandle();
}

TEST(Singleton, FirstRegistersAndALaterOneDestroysItsObjectAtOnce) {
  engine::testing::TestWorld world;
  EXPECT_EQ(Director::I(), nullptr);
  auto* first = world.CreateWith<Director>("First");
  EXPECT_EQ(Director::I(), first);
  EXPECT_EQ(first->awakes, 1);

  engine::GameObject* second = world.CreateObject("Second");
  engine::Ref<engine::GameObject> secondRef = second;
  world.CreateObject("Child", second);
  // The object is active, so Awake runs inside AddComponent and destroys it there. The returned
  // pointer is ignored for that reason, and the Ref shows whether the object is gone.
  second->AddComponent<Director>();
  EXPECT_FALSE(secondRef) << "gone before the frame ends";
  EXPECT_EQ(Director::I(), first);
  world.Step();
  EXPECT_EQ(Director::I(), first);
  EXPECT_TRUE(world.log().Errors().empty());
}

TEST(Singleton, OnlyARootThatAsksIsKeptAcrossLoads) {
  struct Case {
    bool underParent;
    bool dontDestroyOnLoad;
    bool kept;
  };
  // The last case asks to be kept but sits under a parent, so the flag has no effect.
  for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
    engine::testing::TestWorld world;
    engine::GameObject* parent = world.CreateObject("Parent");
    engine::GameObject* o = world.CreateObject("Director", c.underParent ? parent : nullptr);
    // Kept inactive while the flag is set, because Awake reads it on activation.
    o->SetActive(false);
    o->AddComponent<Director>()->_dontDestroyOnLoad = c.dontDestroyOnLoad;
    o->SetActive(true);
    EXPECT_EQ(Director::I()->awakes, 1);
    EXPECT_EQ(IsKeptAcrossLoads(*o, world), c.kept) << c.underParent << c.dontDestroyOnLoad;
  }
}

TEST(Singleton, DestroyingTheInstanceFreesTheSlot) {
  engine::testing::TestWorld world;
  auto* first = world.CreateWith<Director>("First");
  engine::Destroy(&first->gameObject());
  // Destroy takes effect during the step, unlike the immediate removal of a duplicate.
  world.Step();
  EXPECT_EQ(Director::I(), nullptr);
  auto* next = world.CreateWith<Director>("Next");
  EXPECT_EQ(Director::I(), next);
  EXPECT_EQ(next->awakes, 1);
}

}  // namespace
