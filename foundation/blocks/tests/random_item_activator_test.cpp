/*
 * Checks how an activator cycles through its child items: one at a time in order, with an alpha
 * cross-fade, and with no items at all. Each test builds the object inactive, sets the fields and
 * then activates it, so that the first pass sees the complete setup. The order is forced and the
 * random addition is zero where frames are counted, which makes the moment of each switch
 * predictable.
 */
#include "foundation/blocks/random_item_activator.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/blocks/tests/blocks_fixture.h"

namespace {

// Gives the index of the single active item, or -2 when none or several are active, so an overlap
// can't pass for a valid index.
int Shown(const RandomItemActivator& a) {
  int shown = -1, count = 0;
  for (std::size_t i = 0; i < a.items.size(); ++i)
    if (a.items[i]->activeSelf()) shown = static_cast<int>(i), ++count;
  return count == 1 ? shown : -2;
}

TEST(RandomItemActivator, InOrderShowsOneItemAtATimeAndWraps) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* o = world.CreateObject("Lights");
  o->SetActive(false);
  for (const char* name : {"A", "B", "C"}) world.CreateObject(name, o);
  auto* a = o->AddComponent<RandomItemActivator>();
  a->pickAllChildren = true;
  a->forceToKeepOrder = true;
  a->randomAddition = 0.f;
  o->SetActive(true);
  std::vector<int> shown{Shown(*a)};
  for (int i = 0; i < 3; ++i) {
    // Just over one second at 60 frames a second, so each round crosses exactly one switch.
    world.StepFrames(61);
    shown.push_back(Shown(*a));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST(RandomItemActivator, CrossFadeMovesAlphaAndDisablingRestoresIt) {
  engine::testing::TestWorld world(blocks_test::Options());
  auto* o = world.CreateObject("Lights");
  o->SetActive(false);
  for (const char* name : {"A", "B"}) world.CreateObject(name, o)->AddComponent<engine::SpriteRenderer>();
  auto* a = o->AddComponent<RandomItemActivator>();
  a->pickAllChildren = true;
  a->forceToKeepOrder = true;
  a->useAlphaCrossFade = true;
  a->randomAddition = 0.f;
  o->SetActive(true);
  world.StepFrames(45);  // 0.5 s waited, 0.25 s into the fade
  auto& first = *a->spriteRenderers()[0].front();
  auto& second = *a->spriteRenderers()[1].front();
  EXPECT_TRUE(a->items[1]->activeSelf());
  EXPECT_NEAR(first.color.a, 0.5f, 0.05f);
  EXPECT_NEAR(second.color.a, 0.5f, 0.05f);
  // Frame 65 lies past the end of the fade at one second, so the switch to item 1 is complete.
  world.StepFrames(20);
  EXPECT_EQ(a->activeItemIndex, 1);
  EXPECT_FLOAT_EQ(first.color.a, 0.f);
  // Item 0 is at alpha 0 here; without the restoring it would stay invisible after the component
  // is disabled.
  a->SetEnabled(false);
  EXPECT_FLOAT_EQ(first.color.a, 1.f);
  EXPECT_FLOAT_EQ(second.color.a, 1.f);
}

TEST(RandomItemActivator, WithNoItemsShowsNothingAndKeepsQuiet) {
  for (bool order : {false, true}) {
    engine::testing::TestWorld world(blocks_test::Options());
    auto* o = world.CreateObject("Empty");
    o->SetActive(false);
    auto* a = o->AddComponent<RandomItemActivator>();
    a->pickAllChildren = true;
    a->forceToKeepOrder = order;
    o->SetActive(true);
    // More than three seconds, enough for several switches had there been items; enabling again
    // below repeats the start with an empty list.
    world.StepFrames(200);
    a->SetEnabled(false);
    a->SetEnabled(true);
    world.StepFrames(10);
    EXPECT_EQ(a->activeItemIndex, -1) << "in order " << order;
    EXPECT_TRUE(world.log().Errors().empty()) << "in order " << order;
  }
}

TEST(RandomItemActivator, CrossFadeGathersTheHiddenItemsSoEachFadesInAndOut) {
  // At the first pass only item 0 is shown; gathering only active sprites would leave items 1
  // and 2 without any, so they would pop in opaque and never fade out.
  engine::testing::TestWorld world(blocks_test::Options());
  auto* o = world.CreateObject("Lights");
  o->SetActive(false);
  for (const char* name : {"A", "B", "C"}) world.CreateObject(name, o)->AddComponent<engine::SpriteRenderer>();
  auto* a = o->AddComponent<RandomItemActivator>();
  a->pickAllChildren = true;
  a->forceToKeepOrder = true;
  a->useAlphaCrossFade = true;
  a->randomAddition = 0.f;
  o->SetActive(true);
  // The switches end at about 1 s and 2 s. Frame 125 is about 2.08 s, before the next fade begins,
  // so item 2 alone is opaque.
  world.StepFrames(125);  // two switches: 0 -> 1 -> 2
  ASSERT_EQ(a->activeItemIndex, 2);
  std::vector<float> alpha;
  for (const auto& renderers : a->spriteRenderers()) {
    ASSERT_EQ(renderers.size(), 1u);
    alpha.push_back(renderers.front()->color.a);
  }
  EXPECT_EQ(alpha, (std::vector<float>{0.f, 0.f, 1.f}));
}

}  // namespace
