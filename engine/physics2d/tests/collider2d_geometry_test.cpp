/*
 * Checks that 2D colliders have the world shape their fields and transforms describe, by probing
 * with point, ray and circle queries instead of inspecting the shapes. Three parameterised suites
 * run over tables of cases: a callback builds or changes a collider, then a shared test body
 * queries the world. The other tests cover successive edits, bounds, recovery from a bad shape and
 * a collider without a physics world. Several tests also read the log, because a warning, or the
 * lack of one, is part of the expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

// Has two roles: bad input for the rejected shapes, and the mark for "no hit expected" in the
// settled-change table.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An empty fixture that gives these tests a suite name and the case callbacks a type to take. The
// callbacks are lambdas outside the class, so Make and world must be public to be reachable as
// t.Make and t.world.
class Collider2DGeometry : public PhysicsTest {};

// One row of the placement table. PrintTo lets a failure show the case name, where googletest
// would otherwise dump the bytes of the struct.
struct PlacementCase {
  const char* name;
  std::function<Collider2D*(Collider2DGeometry&)> make;
  std::vector<Vector2> inside;
  std::vector<Vector2> outside;
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// Each case builds one collider; the points are world positions.
class ShapePlacement : public Collider2DGeometry, public ::testing::WithParamInterface<PlacementCase> {};

// The body asks for no fixed step before querying, so the queries themselves must see the fields
// and transform as the callback left them. The final check makes sure the shape was accepted
// without a warning.
TEST_P(ShapePlacement, FollowsWorldPositionRotationAndScale) {
  Collider2D* c = GetParam().make(*this);
  for (Vector2 p : GetParam().inside) EXPECT_EQ(Physics2D::OverlapPoint(p), c) << p.x << ", " << p.y;
  for (Vector2 p : GetParam().outside) EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << p.x << ", " << p.y;
  EXPECT_TRUE(world.log().Texts(LogType::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapePlacement,
    ::testing::Values(PlacementCase{"DefaultBoxAtPosition",
                                    [](Collider2DGeometry& t) {
                                      // The points bracket edges at half a unit from the centre: x
                                      // 10.4 is inside and 10.6 outside, which fits a default size
                                      // of 1 by 1.
                                      return t.Make<BoxCollider2D>("Box", {10, 0});
                                    },
                                    {{10.4f, 0.4f}, {9.6f, -0.4f}},
                                    {{10.6f, 0}, {10, 0.6f}}},
                      PlacementCase{"BoxTurnedAboutZ",
                                    [](Collider2DGeometry& t) {
                                      auto* b = t.Make<BoxCollider2D>("Box");
                                      b->size = {2, 1};
                                      // A 2 by 1 box turned by 90 degrees reaches 1 along y but
                                      // just 0.5 along x. So (0, 0.9) is inside, while (0.9, 0),
                                      // which the unturned box would cover, is outside.
                                      b->transform().SetEulerAngles({0, 0, 90});
                                      return b;
                                    },
                                    {{0, 0.9f}, {0, -0.9f}},
                                    {{0.9f, 0}}},
                      PlacementCase{"OffsetScaledByParent",
                                    [](Collider2DGeometry& t) {
                                      GameObject* parent = t.world.CreateObject("Parent");
                                      // The parent's scale applies to the offset as well as the
                                      // size: the centre lands at x 1 * 2 = 2 and the half-width
                                      // becomes 1, so the box spans x 1 to 3 and y -1 to 1.
                                      parent->transform().SetLocalScale({2, 2, 1});
                                      auto* b = t.Make<BoxCollider2D>("Box", {}, parent);
                                      b->offset = {1, 0};
                                      return b;
                                    },
                                    {{2.9f, 0.9f}, {1.1f, -0.9f}},
                                    {{0.9f, 0}, {3.1f, 0}}},
                      PlacementCase{"NegativeScaleMirrorsOffset",
                                    [](Collider2DGeometry& t) {
                                      auto* b = t.Make<BoxCollider2D>("Box");
                                      b->offset = {1, 0};
                                      // The negative x scale carries the centre from x 1 to x -1.
                                      // Mirroring also reverses the order of the corners, and the
                                      // shape must still be accepted.
                                      b->transform().SetLocalScale({-1, 1, 1});
                                      return b;
                                    },
                                    {{-1, 0}},
                                    {{1, 0}}},
                      PlacementCase{"CircleTakesTheLargerScale",
                                    [](Collider2DGeometry& t) {
                                      auto* c = t.Make<CircleCollider2D>("Circle", {0, 5});
                                      // The circle stays a circle: the larger scale, 3, is used on
                                      // both axes and gives a radius of 1.5. That is why (0, 6.4),
                                      // 1.4 above the centre, is inside although the y scale is 1.
                                      c->transform().SetLocalScale({3, 1, 1});
                                      return c;
                                    },
                                    {{1.4f, 5}, {0, 6.4f}},
                                    {{1.6f, 5}, {0, 6.6f}}},
                      PlacementCase{"TriangleTurnedHalfway",
                                    [](Collider2DGeometry& t) {
                                      auto* p = t.Make<PolygonCollider2D>("Triangle");
                                      p->points = {{0, 0}, {2, 0}, {0, 2}};
                                      // Half a turn sends (2, 0) to (-2, 0) and (0, 2) to (0, -2).
                                      // The point (-1.5, -1.5) lies beyond the long side, where x
                                      // + y = -2, so it would be hit if the bounding box were used
                                      // as the shape.
                                      p->transform().SetEulerAngles({0, 0, 180});
                                      return p;
                                    },
                                    {{-0.5f, -0.5f}},
                                    {{0.5f, 0.5f}, {-1.5f, -1.5f}}},
                      PlacementCase{
                          "ConcaveRingIsSplit",
                          [](Collider2DGeometry& t) {
                            // The inner corner of the L is at (1, 1). The convex hull of these
                            // points would cover (1.5, 1.5), so the outside points fail if the
                            // ring is wrapped instead of split.
                            auto* p = t.Make<PolygonCollider2D>("L");
                            p->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // clockwise is fine too
                            return p;
                          },
                          {{2.5f, 0.5f}, {0.5f, 2.5f}, {0.5f, 0.5f}},
                          {{2, 2}, {1.5f, 1.5f}}},
                      PlacementCase{"ConvexRingOfTwelvePoints",
                                    [](Collider2DGeometry& t) {
                                      auto* p = t.Make<PolygonCollider2D>("Disc");
                                      // The collider starts with four default corners; left in
                                      // place, they would become part of the ring.
                                      p->points.clear();
                                      for (int i = 0; i < 12; ++i) {
                                        // Twelve points 30 degrees apart on a radius of 2 are too
                                        // many for one convex shape, so even this convex ring
                                        // takes the splitting path. The outside point (1.5, 1.5)
                                        // is about 2.12 from the centre.
                                        const float a = static_cast<float>(i) * Mathf::PI / 6;
                                        p->points.push_back({2 * std::cos(a), 2 * std::sin(a)});
                                      }
                                      return p;
                                    },
                                    {{0, 0}, {1.8f, 0}, {0, -1.8f}},
                                    {{2.1f, 0}, {1.5f, 1.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The edits build on each other, and each is followed directly by a query with no step between
// them. The parent's edits matter as much as the box's own, since the box never moves locally.
TEST_F(Collider2DGeometry, FieldAndTransformChangesReachTheNextQuery) {
  GameObject* parent = world.CreateObject("Parent");
  auto* box = Make<BoxCollider2D>("Box", {}, parent);
  ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  parent->transform().SetPosition({5, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), box);
  box->size = {4, 1};
  // Width 4 around x 5 ends at x 7. With the earlier width of 1 the box ended at 5.5, so 6.9 is
  // hit only if the new size is in use.
  EXPECT_EQ(Physics2D::OverlapPoint({6.9f, 0}), box);
  parent->transform().SetLocalScale({1, 3, 1});
  // The parent's y scale of 3 raises the half-height from 0.5 to 1.5, which takes in y 1.4.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 1.4f}), box);
  box->offset = {0, 10};
  // The offset is scaled too: 10 * 3 = 30. The next query makes sure nothing stays behind at the
  // old place.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 30}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
  // Looks at the whole log, not just warnings, so a message of another type fails the test as
  // well.
  EXPECT_TRUE(world.log().messages().empty());
}

// A box under a parent at x 5, queried until the world is settled, then one change: the next
// query must see it, whether or not any transform moved.
struct SettledChange {
  const char* name;
  // Gets the box's parent at x 5, the box itself and an unrelated object at x 10 that can serve as
  // a new parent.
  std::function<void(GameObject& parent, BoxCollider2D& box, GameObject& other)> change;
  float entry;  // x where a ray along y 0.25 enters the box; NaN: no hit
  friend void PrintTo(const SettledChange& c, std::ostream* os) { *os << c.name; }
};

class ChangeAfterSettling : public Collider2DGeometry, public ::testing::WithParamInterface<SettledChange> {};

TEST_P(ChangeAfterSettling, ReachesTheNextQuery) {
  // Every bit is set except bit 3, so a box moved to layer 3 drops out of the results while its
  // shape and place stay the same.
  constexpr int kMask = ~(1 << 3);
  // The ray starts to the left of all the expected entries and runs at y 0.25, within the
  // half-height of 0.5, so it meets the left side of the box.
  auto cast = [] { return Physics2D::RaycastAll({-20, 0.25f}, {1, 0}, Mathf::Infinity, kMask); };
  GameObject* parent = world.CreateObject("Parent");
  parent->transform().SetPosition({5, 0, 0});
  GameObject* other = world.CreateObject("Other");
  other->transform().SetPosition({10, 0, 0});
  auto* box = Make<BoxCollider2D>("Box", {}, parent);
  // The second query runs with nothing changed since the first. An implementation that reuses
  // earlier results must therefore still notice the change that follows.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(cast().size(), 1u);
  GetParam().change(*parent, *box, *other);
  const auto hits = cast();
  // NaN is unequal to everything, itself included, so the no-hit case has to be recognised with
  // isnan and not with ==.
  if (std::isnan(GetParam().entry)) {
    EXPECT_TRUE(hits.empty());
    return;
  }
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, GetParam().entry, 1e-4f);
  // The box's transform is fetched after the change. When the case has replaced it, the hit must
  // carry the new pointer and not the old one.
  EXPECT_EQ(hits[0].transform, &box->transform());
  // Also asked after the change, so a body just added to the parent has to show up in the hit in
  // the same way as on the collider.
  EXPECT_EQ(hits[0].rigidbody, box->attachedRigidbody());
}

// The entry is the box's centre minus its half-width. The untouched box at x 5 gives 4.5, the
// parent at 8 gives 7.5, local place 0 under the object at 10 gives 9.5, no parent gives -0.5, and
// width 3 gives 5 - 1.5 = 3.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeAfterSettling,
    ::testing::Values(
        SettledChange{"Nothing", [](GameObject&, BoxCollider2D&, GameObject&) {}, 4.5f},
        SettledChange{"ParentMoved",
                      [](GameObject& p, BoxCollider2D&, GameObject&) { p.transform().SetPosition({8, 0, 0}); }, 7.5f},
        SettledChange{"MovedUnderAnother",
                      [](GameObject&, BoxCollider2D& b, GameObject& o) { b.transform().SetParent(&o.transform(), false); },
                      9.5f},
        SettledChange{"MadeARootAtItsLocalPlace",
                      [](GameObject&, BoxCollider2D& b, GameObject&) { b.transform().SetParent(nullptr, false); }, -0.5f},
        SettledChange{"TransformReplaced",
                      [](GameObject&, BoxCollider2D& b, GameObject&) {
                        // Ownership of the fresh transform passes to the object. The expected
                        // entry stays at 4.5, so the replacement must still place the box under
                        // the parent at x 5.
                        b.gameObject().ReplaceTransform(std::make_unique<Transform>());
                      },
                      4.5f},
        SettledChange{"BodyAddedToTheParent",
                      [](GameObject& p, BoxCollider2D&, GameObject&) { p.AddComponent<Rigidbody2D>(); }, 4.5f},
        SettledChange{"SizeChanged", [](GameObject&, BoxCollider2D& b, GameObject&) { b.size = {3, 1}; }, 3.5f},
        SettledChange{"LayerLeftTheMask",
                      [](GameObject&, BoxCollider2D& b, GameObject&) { b.gameObject().SetLayer(3); }, kNaN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collider2DGeometry, BoundsCoverTheWorldShape) {
  auto* box = Make<BoxCollider2D>("Box", {3, 1});
  box->size = {2, 2};
  box->transform().SetEulerAngles({0, 0, 45});
  const Rect r = box->bounds();
  // A square of side 2 turned by 45 degrees reaches half its diagonal from the centre, about
  // 1.414, so x runs from roughly 1.586 to 4.414.
  const float h = std::sqrt(2.f);
  // The tolerance of 0.02 is wider than rounding needs and leaves room for a thin margin, such as
  // the skin radius of Box2D polygons.
  EXPECT_NEAR(r.xMin(), 3 - h, 0.02f);
  EXPECT_NEAR(r.xMax(), 3 + h, 0.02f);
  EXPECT_NEAR(r.yMin(), 1 - h, 0.02f);
  EXPECT_NEAR(r.yMax(), 1 + h, 0.02f);
  box->SetEnabled(false);
  // Once disabled, the collider reports an empty rectangle at its object's position. The extra
  // parentheses stop the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(box->bounds(), (Rect{3, 1, 0, 0}));
}

// One row of the rejected shapes. The callback must name its object Bad, because the test looks
// for that name, in single quotes, in the warning.
struct BadCase {
  const char* name;
  std::function<Collider2D*(Collider2DGeometry&)> make;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadGeometry : public Collider2DGeometry, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadGeometry, IsNeverHitAndWarnedOnceByName) {
  Collider2D* c = GetParam().make(*this);
  // Three rounds of queries and steps give the warning many chances to repeat, yet just one is
  // accepted in the end.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}).empty());
    // The wide circle catches a shape that was built after all but happens to miss the exact
    // origin.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 3).empty());
    FixedSteps(1);
  }
  // Asks the collider directly as well, since this call does not go through the static query
  // functions.
  EXPECT_FALSE(c->OverlapPoint({0, 0}));
  const auto warnings = world.log().Texts(LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'Bad'"), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, BadGeometry,
                         ::testing::Values(BadCase{"ZeroWidthBox",
                                                   [](Collider2DGeometry& t) {
                                                     auto* b = t.Make<BoxCollider2D>("Bad");
                                                     b->size = {0, 1};
                                                     return b;
                                                   }},
                                           BadCase{"NaNBox",
                                                   [](Collider2DGeometry& t) {
                                                     auto* b = t.Make<BoxCollider2D>("Bad");
                                                     // Ordered comparisons with NaN are false, so a test
                                                     // for size <= 0 alone would let this width through.
                                                     b->size = {kNaN, 1};
                                                     return b;
                                                   }},
                                           BadCase{"ZeroScale",
                                                   [](Collider2DGeometry& t) {
                                                     auto* b = t.Make<BoxCollider2D>("Bad");
                                                     // The size field is valid here. The y scale of 0
                                                     // flattens the box in world space, so the check has
                                                     // to consider the scaled shape.
                                                     b->transform().SetLocalScale({1, 0, 1});
                                                     return b;
                                                   }},
                                           BadCase{"NaNPosition",
                                                   [](Collider2DGeometry& t) {
                                                     auto* b = t.Make<BoxCollider2D>("Bad");
                                                     // The shape is valid but its place is not; the bad
                                                     // value comes in through the transform and not
                                                     // through a collider field.
                                                     b->transform().SetLocalPosition({kNaN, 0, 0});
                                                     return b;
                                                   }},
                                           BadCase{"NaNOffset",
                                                   [](Collider2DGeometry& t) {
                                                     auto* b = t.Make<CircleCollider2D>("Bad");
                                                     // One bad coordinate is enough: x is 0 and only y is
                                                     // NaN.
                                                     b->offset = {0, kNaN};
                                                     return b;
                                                   }},
                                           BadCase{"ZeroRadius",
                                                   [](Collider2DGeometry& t) {
                                                     auto* c = t.Make<CircleCollider2D>("Bad");
                                                     c->radius = 0;
                                                     return c;
                                                   }},
                                           BadCase{"NegativeDensity",
                                                   [](Collider2DGeometry& t) {
                                                     auto* c = t.Make<CircleCollider2D>("Bad");
                                                     // The circle is well formed, but a negative density
                                                     // alone is enough for the collider to be left out.
                                                     c->density = -1;
                                                     return c;
                                                   }},
                                           BadCase{"CollinearPolygon",
                                                   [](Collider2DGeometry& t) {
                                                     auto* p = t.Make<PolygonCollider2D>("Bad");
                                                     // The three points are distinct but all lie on y 0,
                                                     // so the ring encloses no area.
                                                     p->points = {{-1, 0}, {0, 0}, {1, 0}};
                                                     return p;
                                                   }},
                                           BadCase{"SelfCrossingPolygon",
                                                   [](Collider2DGeometry& t) {
                                                     auto* p = t.Make<PolygonCollider2D>("Bad");
                                                     // The edge from (-1, -1) to (1, 1) crosses the edge
                                                     // from (1, -1) to (-1, 1) at the origin, which is
                                                     // exactly where the point query probes.
                                                     p->points = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
                                                     return p;
                                                   }},
                                           BadCase{"EdgeOfOnePoint",
                                                   [](Collider2DGeometry& t) {
                                                     auto* e = t.Make<EdgeCollider2D>("Bad");
                                                     // A segment needs two ends, so a single point gives
                                                     // the edge nothing to build.
                                                     e->points = {{0, 0}};
                                                     return e;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Being bad is not permanent: a repaired collider is found again by the next query. The repair
// also rearms the report, so two bad spells give two warnings.
TEST_F(Collider2DGeometry, BadShapeComesBackOnceFixed) {
  auto* box = Make<BoxCollider2D>("Box");
  box->size = {1, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  box->size = {1, 1};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
  box->size = {1, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(world.log().Texts(LogType::Warning).size(), 2u) << "each time it turns bad";
}

// Uses plain TEST with a bare world, so the physics fixture takes no part. The calls must return
// false or null without crashing, and together they leave one assert in the log beside the one
// warning that names the object.
TEST(Collider2DWithoutWorld, IsReportedAndQueriesAssert) {
  TestWorld bare;
  GameObject* o = bare.CreateObject("Loose");
  auto* box = o->AddComponent<BoxCollider2D>();
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  ASSERT_EQ(bare.log().Texts(LogType::Warning).size(), 1u);
  EXPECT_NE(bare.log().Texts(LogType::Warning)[0].find("Loose"), std::string::npos);
  EXPECT_EQ(bare.log().Texts(LogType::Assert).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
