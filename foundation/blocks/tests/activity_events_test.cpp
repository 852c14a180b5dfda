/*
 * Checks that one object's activity is copied onto another and that enabling and disabling are
 * relayed as events. The changer works in two ways, and the tests keep them apart: a sync one
 * frame after it is enabled, and an immediate answer to each later change of the source. Counters
 * and lists filled by listeners show that an event comes only with a real change.
 */
#include "foundation/blocks/activity_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(GOActivityChanger, MirrorsTheSourceOntoTheTargetAndReportsRealChanges) {
  int changes = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* source = world.CreateObject("Source");
  auto* target = world.CreateObject("Target");
  auto* host = world.CreateObject("Host");
  // The host stays inactive while it is set up, so that the source, target and listener are in
  // place before the changer is first enabled.
  host->SetActive(false);
  auto* changer = host->AddComponent<GOActivityChanger>();
  changer->activityStateSource = source;
  changer->activityStateTarget = target;
  changer->onActivityChanged.AddListener([&changes] { ++changes; });
  host->SetActive(true);
  // Lets the delayed sync run; both objects are active by then, so it has nothing to change.
  world.Step();
  EXPECT_EQ(changes, 0) << "already in step";
  source->SetActive(false);
  EXPECT_FALSE(target->activeSelf());
  source->SetActive(true);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(world.log().Texts().back(), "TargetTrue");
  engine::DestroyImmediate(host);
  source->SetActive(false);
  EXPECT_TRUE(target->activeSelf()) << "listeners went with the changer";
}

TEST(GOActivityChanger, OneFrameAfterEnablingSetsTheTargetToTheSourcesOwnFlag) {
  int changes = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* source = world.CreateObject("Source");
  source->SetActive(false);
  auto* host = world.CreateObject("Host");
  host->SetActive(false);
  auto* changer = host->AddComponent<GOActivityChanger>();
  changer->activityStateSource = source;
  // No target is assigned, so the changer will switch off the very object it sits on.
  changer->onActivityChanged.AddListener([&changes] { ++changes; });
  host->SetActive(true);
  EXPECT_TRUE(host->activeSelf()) << "not at once";
  world.Step();
  EXPECT_FALSE(host->activeSelf()) << "an empty target is its own object";
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(world.log().Texts().empty()) << "the sync does not log";
}

TEST(OnActivationGm, RaisesItsEventAtEveryEnableAndDisable) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* o = world.CreateObject("Watched");
  o->SetActive(false);
  auto* relay = o->AddComponent<OnActivationGm>();
  std::vector<std::string> heard;
  relay->onEnable.AddListener([&heard] { heard.push_back("enable"); });
  relay->onDisable.AddListener([&heard] { heard.push_back("disable"); });
  o->SetActive(true);
  // The component's own flag and the object's activity both lead to the events, so the four
  // switches must be heard in this order.
  relay->SetEnabled(false);
  relay->SetEnabled(true);
  o->SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"enable", "disable", "enable", "disable"}));
}

}  // namespace
