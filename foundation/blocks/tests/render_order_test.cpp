#include "foundation/blocks/render_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(ReOrderByZ, PutsTheFirstSpriteInHierarchyOrderFrontmost) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* root = world.CreateObject("Root");
  auto* r0 = root->AddComponent<engine::SpriteRenderer>();
  auto* a = world.CreateObject("A", root);
  auto* r1 = a->AddComponent<engine::SpriteRenderer>();
  auto* r2 = world.CreateObject("A1", a)->AddComponent<engine::SpriteRenderer>();
  auto* hidden = world.CreateObject("B", root);
  auto* r3 = hidden->AddComponent<engine::SpriteRenderer>();
  hidden->SetActive(false);
  r2->sortingOrder = 7;
  a->transform().SetPosition({2.f, 3.f, 9.f});
  root->AddComponent<ReOrderByZ>()->Reorder();
  EXPECT_FLOAT_EQ(r0->transform().position().z, -3.f);
  EXPECT_FLOAT_EQ(r1->transform().position().z, -2.f);
  EXPECT_FLOAT_EQ(r2->transform().position().z, -1.f);
  EXPECT_FLOAT_EQ(r3->transform().position().z, 0.f);
  EXPECT_FLOAT_EQ(r1->transform().position().x, 2.f);
  EXPECT_EQ(r2->sortingOrder, 0);
  EXPECT_THAT(world.log().Texts(), ::testing::Contains("Reordering finish."));
}

TEST(ChangeMaskInteraction, SetsEveryGatheredSpriteAndIgnoresUnknownValues) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* root = world.CreateObject("Root");
  auto* child = world.CreateObject("Child", root);
  auto* inner = child->AddComponent<engine::SpriteRenderer>();
  child->SetActive(false);
  auto* change = root->AddComponent<ChangeMaskInteraction>();
  change->SetMaskInteraction(1);
  EXPECT_EQ(inner->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
  change->SetVisibleOutsideMask();
  EXPECT_EQ(inner->maskInteraction, engine::SpriteMaskInteraction::VisibleOutsideMask);
  change->SetMaskInteraction(5);
  EXPECT_EQ(inner->maskInteraction, engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(change->spriteRenderers.size(), 1u);
}

}  // namespace
