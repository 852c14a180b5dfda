/*
 * Checks that a Ref reads none once its object is gone, whichever way the object died, and that
 * using a dead one throws instead of touching freed memory. One parameterised test takes handles
 * to a parent, its child and the child's components, runs one way of ending them and reads the
 * handles again. The other tests cover the time between scheduling and destruction, casts between
 * handle types, and a dead handle used inside a frame hook.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/tests/recorder.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Not a component type, so a Ref<Usable> shows that handles also work through an interface.
struct Usable {
  virtual ~Usable() = default;
  virtual int Use() = 0;
};

class Lever : public Behaviour, public Usable {
 public:
  // Static, so it outlives each TestWorld and still holds the last Lever's handle when that world
  // has ended.
  static inline Ref<Lever> Instance;
  int Use() override { return 7; }

 protected:
  void Awake() override { Instance = this; }
};

// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Kill {
  const char* name;
  std::function<void(TestWorld&, GameObject& parent, GameObject& child)> run;
};

class RefDeath : public ::testing::TestWithParam<Kill> {};

TEST_P(RefDeath, HandlesOfTheObjectItsComponentsAndChildrenReadNone) {
  TestWorld world;
  GameObject* parent = world.CreateObject("Parent");
  GameObject* child = world.CreateObject("Child", parent);
  // The handles are taken while all objects live. After run() the raw pointers may dangle, so only
  // the handles are read.
  Ref<GameObject> parentRef(parent), childRef(child);
  Ref<Lever> lever(child->AddComponent<Lever>());
  Ref<Usable> usable(lever.get());
  Ref<Transform> transform(&child->transform());

  GetParam().run(world, *parent, *child);

  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(lever == nullptr);
  EXPECT_EQ(usable.get(), nullptr);
  EXPECT_FALSE(transform);
  EXPECT_FALSE(Lever::Instance) << "a static handle reads none too";
}

INSTANTIATE_TEST_SUITE_P(
    Ref, RefDeath,
    ::testing::Values(
        Kill{"DeferredDestroyAfterTheFrame",
             [](TestWorld& w, GameObject& parent, GameObject&) {
               // Destroy only schedules; the object goes at the end of the frame that Step() runs.
               // The child is never named, so it has to die with its parent.
               Destroy(&parent);
               w.Step();
             }},
        Kill{"DestroyImmediate", [](TestWorld&, GameObject& parent, GameObject&) { DestroyImmediate(&parent); }},
        Kill{"SceneUnload",
             [](TestWorld& w, GameObject&, GameObject&) {
               for (int h : w.world().loadedScenes()) w.world().UnloadScene(h);
             }},
        Kill{"Quit", [](TestWorld& w, GameObject&, GameObject&) { w.context().Quit(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ref, ScheduledForDestroyStaysAliveUntilTheFrameEnd) {
  TestWorld world;
  GameObject* o = world.CreateObject("A");
  Ref<GameObject> ref(o);
  Destroy(o);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(o->isDestroyScheduled());
  world.Step();
  EXPECT_FALSE(ref);
}

TEST(Ref, StaticInstanceReadsNoneAfterTheWorldEnds) {
  {
    TestWorld world;
    world.CreateWith<Lever>("Lever");
    ASSERT_TRUE(Lever::Instance);
    EXPECT_EQ(Lever::Instance->Use(), 7);
  }
  EXPECT_FALSE(Lever::Instance);
  EXPECT_THROW(Lever::Instance->Use(), DeadHandleError);
}

TEST(Ref, ConvertsToBasesAndCastsBackByDynamicType) {
  TestWorld world;
  Lever* lever = world.CreateWith<Lever>("Lever");
  Ref<Behaviour> base = Ref<Lever>(lever);
  EXPECT_EQ(RefCast<Lever>(base).get(), lever);
  EXPECT_FALSE(RefCast<Transform>(base));
  Ref<Usable> usable = RefCast<Usable>(base);
  EXPECT_EQ(usable->Use(), 7);
  EXPECT_TRUE(base == Ref<Lever>(lever));
  DestroyImmediate(lever);
  EXPECT_FALSE(RefCast<Lever>(base)) << "a cast of a dead handle is none";
  // The address may be compared but not dereferenced, since the Lever is gone.
  EXPECT_EQ(base.address(), lever) << "the address stays for identity checks";
}

class Poker : public Behaviour {
 public:
  Ref<GameObject> target;
  // Empty means that Update did not get as far as the assignment, which an empty string could not
  // tell apart from an empty name.
  std::optional<std::string> seen;

 protected:
  // A dead target throws at the arrow, before seen is written.
  void Update() override { seen = target->name(); }
};

TEST(Ref, DeadDereferenceInAHookIsLoggedWithItsComponentAndTheFrameGoesOn) {
  Journal journal;
  TestWorld world;
  // Registered so that the log can name the component "Poker" rather than by its C++ type.
  world.registry().Add<Poker>("Poker");
  GameObject* victim = world.CreateObject("Victim");
  Poker* poker = world.CreateWith<Poker>("Poker");
  poker->target = victim;
  AddRecorder(*world.CreateObject("After"), journal, "after");
  world.Step();
  EXPECT_EQ(poker->seen, "Victim");
  DestroyImmediate(victim);
  // Clears the traces of the first, good frame, so the checks below see only the second one.
  poker->seen.reset();
  journal.clear();
  world.log().Clear();

  world.Step();

  ASSERT_EQ(world.log().messages().size(), 1u);
  const LogMessage& m = world.log().messages()[0];
  EXPECT_EQ(m.type, LogType::Exception);
  EXPECT_EQ(m.text, DeadHandleError().what());
  EXPECT_EQ(m.stack, "Poker (Poker)");
  EXPECT_FALSE(poker->seen);
  // The recorder's Update and LateUpdate still run, so the throw ended only Poker's hook and not
  // the frame.
  EXPECT_EQ(journal, (Journal{"after.Update", "after.LateUpdate"}));
}

}  // namespace
}  // namespace engine::testing
