/*
 * Checks the setters that change a flag and call back only if the value really changed. Each test
 * counts callbacks: a request for the present value, a repeated request or a missing target must
 * leave the count alone. Some calls go through Custom::Utils, so both entry points are covered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/testing/test_world.h"
#include "foundation/progress/utils.h"
#include "foundation/utils/plon_utils.h"

namespace {

class Plain : public engine::Behaviour {};

TEST(PlonUtilsSetters, ControllActiveActsAndCallsBackOnlyWhenTheOwnFlagDiffers) {
  struct Case {
    const char* name;
    bool self;
    bool parent;
    bool asked;
    bool selfAfter;
    int calls;
  };
  // The third row separates the object's own flag from its state in the hierarchy: the parent is
  // off, but the own flag is already true, so asking for true changes nothing.
  const Case cases[] = {
      {"already active", true, true, true, true, 0},
      {"inactive, activated", false, true, true, true, 1},
      {"active under inactive parent", true, false, true, true, 0},
      {"active, deactivated", true, true, false, false, 1},
      {"already inactive", false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld world;
    engine::GameObject* parent = world.CreateObject("Parent");
    engine::GameObject* obj = world.CreateObject("Obj", parent);
    obj->SetActive(c.self);
    parent->SetActive(c.parent);
    // Counts both calls of one row. The second asks for the value just set, so the total must stay
    // as it was after the first.
    int calls = 0;
    PlonUtils::ControllActive(obj, c.asked, [&] { ++calls; });
    EXPECT_EQ(obj->activeSelf(), c.selfAfter) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
    PlonUtils::ControllActive(obj, c.asked, [&] { ++calls; });
    EXPECT_EQ(calls, c.calls) << c.name << ": a repeated call does nothing";
  }
}

TEST(PlonUtilsSetters, ControllEnabledAndMissingTargets) {
  engine::testing::TestWorld world;
  auto* b = world.CreateWith<Plain>("B");
  int calls = 0;
  // The behaviour is already enabled here, so only the next call, which disables it, raises the
  // count to 1.
  PlonUtils::ControllEnabled(b, true, [&] { ++calls; });
  PlonUtils::ControllEnabled(b, false, [&] { ++calls; });
  EXPECT_FALSE(b->enabled());
  EXPECT_EQ(calls, 1);
  Custom::Utils::ControllEnabled(b, true);
  EXPECT_TRUE(b->enabled()) << "the callback is optional";
  // A null target is skipped before the callback, so the count stays at 1.
  PlonUtils::ControllActive(nullptr, true, [&] { ++calls; });
  PlonUtils::ControllEnabled(nullptr, true, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world.log().messages().empty()) << "missing targets are no error";
}

TEST(PlonUtilsSetters, ControllAnimBoolCallsBackOnlyOnARealChange) {
  engine::testing::TestWorld world;
  auto* anim = world.CreateWith<engine::Animator>("Door");
  // Smallest controller that can hold the parameter: one Bool and one layer with a single state,
  // without transitions that could react to it.
  engine::AnimatorParameter open;
  open.name = "open";
  open.type = engine::AnimatorControllerParameterType::Bool;
  engine::AnimatorLayerData layer;
  layer.states.push_back({.name = "Idle"});
  anim->runtimeAnimatorController =
      std::make_shared<engine::AnimatorController>(std::vector{open}, std::vector{layer});
  int calls = 0;
  // The parameter starts out false, so asking for false is no change.
  PlonUtils::ControllAnimBool(anim, "open", false, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Custom::Utils::ControllAnimBool(anim, "open", true, [&] { ++calls; });
  EXPECT_TRUE(anim->GetBool("open"));
  EXPECT_EQ(calls, 1);
  PlonUtils::ControllAnimBool(anim, "open", true, [&] { ++calls; });
  // Neither an unknown parameter nor a null animator may count as a change.
  PlonUtils::ControllAnimBool(anim, "missing", true, [&] { ++calls; });
  PlonUtils::ControllAnimBool(nullptr, "open", false, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
