/*
 * Checks how PlonUtils picks and orders ray hits by tag, with four boxes in a row along z. The
 * walk and sort tests use hits built by hand from the box positions, so no cast is involved; the
 * last test casts through the 2D physics world. Results are compared as box names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "engine/physics2d/physics.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/testing/test_world.h"
#include "foundation/utils/plon_utils.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class PlonUtilsRay : public ::testing::Test {
 protected:
  // Boxes at z = 2, 4, 6, 8 on the z axis, tagged "Wall", "Item", "Both", "Item".
  void SetUp() override {
    const char* tags[] = {"Wall", "Item", "Both", "Item"};
    for (int i = 0; i < 4; ++i) {
      auto* box = world.CreateWith<engine::BoxCollider>("Box" + std::to_string(i));
      box->transform().SetPosition({0, 0, 2.f * (i + 1)});
      box->gameObject().SetTag(tags[i]);
      boxes.push_back(box);
    }
  }
  // Keeps creation order and gives each hit its box position as the point and 0 as the last value,
  // so sorting can tell them apart only by the point.
  std::vector<engine::RaycastHit> Hits() const {
    std::vector<engine::RaycastHit> hits;
    for (auto* box : boxes) hits.push_back({box, box->transform().position(), {}, 0});
    return hits;
  }
  static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject().name());
    return names;
  }

  engine::testing::TestWorld world{{.install = [](engine::Context& c) { engine::InstallPhysics2D(c); }}};
  std::vector<engine::BoxCollider*> boxes;
};

TEST_F(PlonUtilsRay, FindInCastHitsTakesFoundTagsUntilABlockingOne) {
  const PlonUtils::TagSet items = {"Item", "Both"};
  const PlonUtils::TagSet both = {"Both"};
  const PlonUtils::TagSet walls = {"Wall"};
  struct Case {
    const char* name;
    const PlonUtils::TagSet* find;
    const PlonUtils::TagSet* block;
    int ignore;  // index of the box to skip, or -1
    std::vector<std::string> match;
  };
  // Row two: Box0 is in neither set and is passed over, Box1 is taken, Box2 is taken and then
  // blocks, so Box3 is not reached. In row three Box0 blocks at once.
  const Case cases[] = {
      {"no sets take everything", nullptr, nullptr, -1, {"Box0", "Box1", "Box2", "Box3"}},
      {"a tag in both sets is taken, then the walk stops", &items, &both, -1, {"Box1", "Box2"}},
      {"blocked at once", &items, &walls, -1, {}},
      {"the ignored collider neither matches nor blocks", &items, &walls, 0, {"Box1", "Box2", "Box3"}},
  };
  for (const Case& c : cases) {
    // Starts with three blank hits, so the comparison fails if old entries are kept.
    std::vector<engine::RaycastHit> match(3);
    const bool found = PlonUtils::FindInCastHits(Hits(), match, c.find, c.block,
                                                 c.ignore < 0 ? nullptr : boxes[static_cast<std::size_t>(c.ignore)]);
    EXPECT_EQ(found, !c.match.empty()) << c.name;
    EXPECT_THAT(Names(match), ElementsAreArray(c.match)) << c.name;
  }
}

TEST_F(PlonUtilsRay, SortCastHitsPutsTheNearestPointFirst) {
  std::vector<engine::RaycastHit> hits = Hits();
  // Distances from z 6.5 are 0.5 for Box2, 1.5 for Box3, 2.5 for Box1 and 4.5 for Box0.
  PlonUtils::SortCastHits({0, 0, 6.5f}, hits);
  EXPECT_THAT(Names(hits), ElementsAre("Box2", "Box3", "Box1", "Box0"));
  const PlonUtils::CastHitComparer comparer{{0, 0, 0}};
  EXPECT_EQ(comparer.Compare(hits[0], hits[1]), -1);
  EXPECT_EQ(comparer.Compare(hits[1], hits[0]), 1);
  EXPECT_EQ(comparer.Compare(hits[0], hits[0]), 0);
}

TEST_F(PlonUtilsRay, FindByRayGivesTheMatchesOrEveryHitWhenNoneMatch) {
  engine::Transform& eye = world.CreateObject("Eye")->transform();
  const PlonUtils::TagSet items = {"Item"};
  const PlonUtils::TagSet none = {"Nothing"};
  std::vector<engine::RaycastHit> match;
  // Length 7 stops short of Box3 at z 8, and Box2 is tagged "Both", which leaves Box1.
  EXPECT_TRUE(PlonUtils::FindByRay(match, &items, nullptr, nullptr, eye, 7));
  EXPECT_THAT(Names(match), ElementsAre("Box1"));
  // With no match the result is false, yet match is refilled with every hit, nearest to z 20
  // first, even the ignored Box0.
  EXPECT_FALSE(PlonUtils::FindByRay(match, &none, nullptr, boxes[0], engine::Ray{{0, 0, 20}, {0, 0, -3}}, 100));
  EXPECT_THAT(Names(match), ElementsAre("Box3", "Box2", "Box1", "Box0"));
}

}  // namespace
