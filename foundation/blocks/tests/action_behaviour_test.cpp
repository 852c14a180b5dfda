/*
 * Counts how often an action runs when delayed, immediate, cancelled and refused requests meet,
 * and checks which activity flag each invoke type reads. The first test samples a table of cases
 * at three moments, each in a fresh world. The second asks for the condition directly, without
 * invoking.
 */
#include "foundation/blocks/action_behaviour.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

struct Case {
  const char* name;
  InvokeType type;
  bool objectActive;
  std::function<void(ActionBehaviour&)> between;  // one second after Invoke(2)
  std::vector<int> runsAt;                         // runs after 0.5 s, 1.5 s, 2.5 s
};

TEST(ActionBehaviour, RunsOncePerPendingDelayUnlessCancelled) {
  // The first request falls due at 2 s. In the first case, had the request made at 1 s restarted
  // the delay, the run would come at 3 s and the last sample would be 0. In the second, the
  // immediate run at 1 s gives 1 and the pending one at 2 s makes it 2.
  const std::vector<Case> cases = {
      {"second delayed request dropped", InvokeType::Always, true, [](ActionBehaviour& a) { a.Invoke(2.f); }, {0, 0, 1}},
      {"zero delay runs during a pending one", InvokeType::Always, true, [](ActionBehaviour& a) { a.Invoke(0.f); },
       {0, 1, 2}},
      {"disabling cancels", InvokeType::Always, true, [](ActionBehaviour& a) { a.SetEnabled(false); }, {0, 0, 0}},
      {"inactive self refuses", InvokeType::IfActiveSelf, false, nullptr, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    engine::testing::TestWorld world(blocks_test::Options());
    auto* parent = world.CreateObject("Parent");
    auto* o = world.CreateObject("Action", parent);
    auto* a = o->AddComponent<ActionBehaviour>();
    a->invokeType = c.type;
    a->action.AddListener([&runs] { ++runs; });
    if (!c.objectActive) {
      o->SetActive(false);
      parent->SetActive(true);
    }
    a->Invoke(2.f);
    std::vector<int> seen;
    world.StepFrames(30);  // 0.5 s
    seen.push_back(runs);
    world.StepFrames(30);  // 1 s
    if (c.between) c.between(*a);
    world.StepFrames(30);  // 1.5 s
    seen.push_back(runs);
    world.StepFrames(60);  // 2.5 s
    seen.push_back(runs);
    EXPECT_EQ(seen, c.runsAt);
  }
}

TEST(ActionBehaviour, ConditionsFollowTheObjectsFlags) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* parent = world.CreateObject("Parent");
  auto* a = world.CreateObject("Action", parent)->AddComponent<ActionBehaviour>();
  // The child keeps its own flag but is no longer active in the hierarchy, which tells the two
  // conditions apart.
  parent->SetActive(false);
  a->invokeType = InvokeType::IfActiveSelf;
  EXPECT_TRUE(a->CanBeIvoked());
  a->invokeType = InvokeType::IfActiveInHierarchy;
  EXPECT_FALSE(a->CanBeIvoked());
  a->invokeType = InvokeType::Always;
  EXPECT_TRUE(a->CanBeIvoked());
}

}  // namespace
