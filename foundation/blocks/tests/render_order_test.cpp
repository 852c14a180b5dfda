#include "foundation/blocks/render_order.h"

#include <gmock/gmock.h>
#include <vector>
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

TEST(ReOrderByZ, PlacesTheReversedHierarchyAtDepthsZeroToMinusCount) {
  // Holder > [X(r0), A(r1) > A1(r2), B(r3)], all at z 0. Reversed: r3, r2, r1, r0 get z 0, -1,
  // -2, -3. Flat siblings keep their own step; a parent placed after its child carries it along,
  // so a nested A1 ends at -1 - 2 = -3 rather than at the -1 its step gave it (placing parents
  // first would keep -1).
  struct Case {
    bool nested;
    std::vector<float> z;  // r0, r1, r2, r3
  } cases[] = {{false, {-3.f, -2.f, -1.f, 0.f}}, {true, {-3.f, -2.f, -3.f, 0.f}}};
  for (const Case& c : cases) {
    engine::testing::TestWorld world(blocks_test::Options());
    auto* root = world.CreateObject("Holder");
    auto* r0 = world.CreateObject("X", root)->AddComponent<engine::SpriteRenderer>();
    auto* a = world.CreateObject("A", root);
    auto* r1 = a->AddComponent<engine::SpriteRenderer>();
    auto* r2 = world.CreateObject("A1", c.nested ? a : root)->AddComponent<engine::SpriteRenderer>();
    auto* hidden = world.CreateObject("B", root);
    auto* r3 = hidden->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    r2->sortingOrder = 7;
    a->transform().SetPosition({2.f, 3.f, 0.f});
    root->AddComponent<ReOrderByZ>()->Reorder();
    const std::vector<float> z = {r0->transform().position().z, r1->transform().position().z,
                                  r2->transform().position().z, r3->transform().position().z};
    EXPECT_EQ(z, c.z) << (c.nested ? "nested" : "flat");
    EXPECT_FLOAT_EQ(r1->transform().position().x, 2.f);
    EXPECT_EQ(r2->sortingOrder, 0);
    EXPECT_THAT(world.log().Texts(), ::testing::Contains("Reordering finish."));
  }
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
