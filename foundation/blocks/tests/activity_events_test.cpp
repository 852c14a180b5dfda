#include "foundation/blocks/activity_events.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(GOActivityChanger, MirrorsTheSourceOntoTheTargetAndReportsRealChanges) {
  int changes = 0;
  engine::testing::TestWorld world(blocks_test::Options());
  auto* source = world.CreateObject("Source");
  auto* target = world.CreateObject("Target");
  auto* host = world.CreateObject("Host");
  host->SetActive(false);
  auto* changer = host->AddComponent<GOActivityChanger>();
  changer->activityStateSource = source;
  changer->activityStateTarget = target;
  changer->onActivityChanged.AddListener([&changes] { ++changes; });
  host->SetActive(true);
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

}  // namespace
