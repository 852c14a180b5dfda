/*
 * Checks which colliders the overlap queries return and in what order. Each case places colliders
 * through the fixture's Make, queries Physics2D directly, and compares object names. Colliders
 * sort by depth (z) first; at equal depth the one that became live earlier comes first, so the
 * order of the Make and SetEnabled calls is part of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

class Overlap2D : public PhysicsTest {};

TEST_F(Overlap2D, PointResultsComeByDepthThenByOrderOfBecomingLive) {
  auto* first = Make<BoxCollider2D>("First", {0, 0, 1});
  Make<CircleCollider2D>("Nearest", {0, 0, -1});
  Make<BoxCollider2D>("Second", {0, 0, 1});
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"Nearest", "First", "Second"}));
  // Switching off and on gives up the old place: First rejoins behind Second, both at depth 1.
  first->SetEnabled(false);
  first->SetEnabled(true);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"Nearest", "Second", "First"}));
  // The minimum depth of 0 drops Nearest, which lies at z = -1.
  EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0}, -1, 0)), "Second");
}

TEST_F(Overlap2D, CollidersThatLeaveAreNotFoundAndTheRestKeepTheirOrder) {
  std::vector<BoxCollider2D*> boxes;
  for (const char* name : {"A", "B", "C", "D", "E"}) boxes.push_back(Make<BoxCollider2D>(name, {0, 0, 1}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"A", "B", "C", "D", "E"}));
  DestroyImmediate(&boxes[1]->gameObject());
  boxes[3]->SetEnabled(false);
  Make<BoxCollider2D>("F", {0, 0, 1});  // joins while the others' places are still open
  boxes[3]->SetEnabled(true);
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), (Names{"A", "C", "E", "F", "D"}));
  DestroyImmediate(&boxes[0]->gameObject());
  boxes[2]->SetEnabled(false);
  // The boxes share one near face at y = -0.5, so equal distances leave the joining order to
  // decide.
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0, -5}, {0, 1})), (Names{"E", "F", "D"}));
}

TEST_F(Overlap2D, CircleAndBoxFindWhatTheyTouch) {
  Make<BoxCollider2D>("Left", {-3, 0});
  Make<CircleCollider2D>("Right", {3, 0});
  Make<BoxCollider2D>("Top", {0, 4})->gameObject().SetLayer(4);
  // The near side of Left is at x = -2.5: radius 2.6 reaches it, 2.4 does not. Top begins at y =
  // 3.5, hence 3.6 with its own layer in the mask.
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 2.6f)), (Names{"Left", "Right"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 3.6f, 1 << 4)), (Names{"Top"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({0, 0}, 2.4f)), Names{});
  // A thin box along x reaches both sides; turned by 90 degrees it reaches the top only.
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {5.2f, 0.2f}, 0)), (Names{"Left", "Right"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({0, 0}, {7.2f, 0.2f}, 90)), (Names{"Top"}));
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 0}, 0), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1), nullptr);
}

TEST_F(Overlap2D, ColliderOverlapPointTestsItsOwnShapeOnly) {
  auto* a = Make<CircleCollider2D>("A");
  Make<BoxCollider2D>("B", {2, 0});
  EXPECT_TRUE(a->OverlapPoint({0.4f, 0}));
  EXPECT_FALSE(a->OverlapPoint({2, 0}));
  // No step runs between the move and the query, so the query itself has to pick up the new
  // position.
  a->transform().SetPosition({2, 0, 0});
  EXPECT_TRUE(a->OverlapPoint({2, 0})) << "synced before the test";
}

}  // namespace
}  // namespace engine::testing
