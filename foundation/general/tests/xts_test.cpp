/*
 * Checks the string, game object and transform helpers, mostly by comparing a call's result with a
 * small table of expected values. Tests that touch objects or the log build their own world, so no
 * state passes from one test to the next. Bad input is judged by two things together: the objects
 * stay as they were and the log holds the expected errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/testing/test_world.h"
#include "foundation/general/game_object_xts.h"
#include "foundation/general/string_xts.h"
#include "foundation/general/transform_xts.h"

namespace {

using namespace Quor_common::General::Extentions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The alpha channel has no part in the tag: the first three cases differ only in alpha and expect
// the same text.
TEST(StringXts, ColorWrapsTheTextInAnUpperCaseRgbTag) {
  struct Case {
    engine::Color color;
    const char* expected;
  };
  // Channels are clamped, then rounded to the nearest of 0..255: 0.5 gives 127.5 and so 80, 0.998
  // gives 254.49 and so FE, 0.0392 gives 9.996 and so 0A, where cutting off would give 09. The
  // values 2 and -1 end at FF and 00.
  for (const Case& c : {Case{{1, 0, 0, 1}, "<color=#FF0000>ok</color>"}, Case{{1, 0, 0, 0}, "<color=#FF0000>ok</color>"},
                        Case{{1, 0, 0, 0.3f}, "<color=#FF0000>ok</color>"},
                        Case{{0.5f, 0.001f, 0.998f}, "<color=#8000FE>ok</color>"},
                        Case{{2, -1, 0.0392f}, "<color=#FF000A>ok</color>"}})
    EXPECT_EQ(StringXts::Color("ok", c.color), c.expected);
  EXPECT_EQ(StringXts::Color("{1}", engine::Color::white()), "<color=#FFFFFF>{1}</color>") << "the text is not a format";
}

TEST(StringXts, LogEditorWritesNothing) {
  engine::testing::TestWorld world;
  StringXts::LogEditor("note");
  StringXts::LogEditor("note", engine::Color::red());
  // Looks at the whole message list, not just the errors, so an ordinary log line would fail too.
  EXPECT_TRUE(world.log().messages().empty());
}

TEST(GameObjectXts, SetLayerRecursivelyReachesEveryDescendant) {
  engine::testing::TestWorld world;
  engine::GameObject* root = world.CreateObject("Root");
  engine::GameObject* child = world.CreateObject("Child", root);
  engine::GameObject* grandchild = world.CreateObject("Grandchild", child);
  // An inactive object must still be reached by the walk.
  grandchild->SetActive(false);
  // Stands outside the tree and keeps layer 0 throughout, which would reveal a change that spreads
  // too far.
  engine::GameObject* sibling = world.CreateObject("Sibling");
  auto layers = [&] { return std::vector<int>{root->layer(), child->layer(), grandchild->layer(), sibling->layer()}; };

  GameObjectXts::SetLayerRecursively(*root, 4);
  EXPECT_THAT(layers(), ElementsAre(4, 4, 4, 0));
  // Starts below the root, so the root keeps 4 while the named layer resolves to 5 for the child
  // and grandchild.
  GameObjectXts::SetLayerRecursively(*child, "UI");
  EXPECT_THAT(layers(), ElementsAre(4, 5, 5, 0));
  // The log must be empty at this point, because the last check lists its full contents.
  EXPECT_TRUE(world.log().Errors().empty());

  GameObjectXts::SetLayerRecursively(*root, "No Such Layer");
  GameObjectXts::SetLayerRecursively(*root, 32);
  GameObjectXts::SetLayerRecursively(*root, -1);
  EXPECT_THAT(layers(), ElementsAre(4, 5, 5, 0)) << "a bad layer changes nothing";
  // Exactly one error per call, in call order, although the tree holds three objects.
  EXPECT_THAT(world.log().Errors(), ElementsAre(HasSubstr("no layer named \"No Such Layer\""),
                                                HasSubstr("layer 32 is outside 0..31"),
                                                HasSubstr("layer -1 is outside 0..31")));
}

TEST(TransformXts, SettersKeepTheCoordinatesTheyDoNotName) {
  engine::testing::TestWorld world;
  engine::GameObject* parent = world.CreateObject("Parent");
  // With this parent a child's world position is (10, 20, 30) plus twice its local one, so world
  // and local setters give different results for the same number.
  parent->transform().SetPosition({10, 20, 30});
  parent->transform().SetLocalScale({2, 2, 2});
  engine::Transform& t = world.CreateObject("Child", parent)->transform();
  using Set = void (*)(engine::Transform&);
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    Set set;
    engine::Vector3 world;  // expected world position
  };
  // SetX to 7 gives world x 7, while SetLocalX to 3 gives 10 + 2 * 3 = 16; the other coordinates
  // keep their start values.
  const Case cases[] = {
      {"SetX", [](engine::Transform& t) { TransformXts::SetX(t, 7); }, {7, 22, 32}},
      {"SetY", [](engine::Transform& t) { TransformXts::SetY(t, 7); }, {12, 7, 32}},
      {"SetZ", [](engine::Transform& t) { TransformXts::SetZ(t, 7); }, {12, 22, 7}},
      {"SetXY", [](engine::Transform& t) { TransformXts::SetXY(t, 7, 8); }, {7, 8, 32}},
      {"SetXY point", [](engine::Transform& t) { TransformXts::SetXY(t, engine::Vector2{7, 8}); }, {7, 8, 32}},
      {"SetLocalX", [](engine::Transform& t) { TransformXts::SetLocalX(t, 3); }, {16, 22, 32}},
      {"SetLocalY", [](engine::Transform& t) { TransformXts::SetLocalY(t, 3); }, {12, 26, 32}},
      {"SetLocalZ", [](engine::Transform& t) { TransformXts::SetLocalZ(t, 3); }, {12, 22, 36}},
      {"SetLocalXY", [](engine::Transform& t) { TransformXts::SetLocalXY(t, 3, 4); }, {16, 28, 32}},
      {"SetLocalXY point", [](engine::Transform& t) { TransformXts::SetLocalXY(t, engine::Vector2{3, 4}); },
       {16, 28, 32}},
  };
  for (const Case& c : cases) {
    // Put back before each case, so one setter's result does not leak into the next.
    t.SetLocalPosition({1, 1, 1});  // world (12, 22, 32)
    c.set(t);
    EXPECT_EQ(t.position(), c.world) << c.name;
  }
}

}  // namespace
