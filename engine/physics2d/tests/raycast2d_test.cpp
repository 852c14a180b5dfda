/*
 * Checks 2D raycasts and linecasts: order of hits, the contents of a hit, filtering, and odd
 * inputs. Most cases place colliders along the x axis and shoot from the origin, so expected
 * distances can be read off the positions; a default box reaches half a unit to each side. The
 * parameterised suites reuse the Raycast2D fixture and vary a query switch or the layer and depth
 * filter. Several cases also run overlap queries, which have to agree with the rays on what counts
 * as present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/world.h"
#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Raycast2D : public PhysicsTest {
 protected:
  // Shoots from the origin along +x and keeps the names in the order the query returned them.
  std::vector<std::string> AlongX(float distance = Mathf::Infinity) {
    return NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, distance));
  }
};

TEST_F(Raycast2D, ReportsNearestFirstWithPointNormalDistanceAndFraction) {
  Make<BoxCollider2D>("Far", {9, 0});
  auto* nearBox = Make<BoxCollider2D>("Near", {3, 0});
  Make<CircleCollider2D>("Middle", {6, 0});
  EXPECT_EQ(AlongX(), (Names{"Near", "Middle", "Far"}));
  // The limit of 6 falls short of Far, whose near face is at x = 8.5.
  EXPECT_EQ(AlongX(6), (Names{"Near", "Middle"}));

  // The direction has length 2 but distance stays in world units: the face is at 2.5, and the
  // fraction is 2.5 / 20 = 0.125 of the requested length.
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_EQ(hit.transform, &nearBox->transform());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.point, (Vector2{2.5f, 0}));
  EXPECT_EQ(hit.normal, (Vector2{-1, 0}));
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  EXPECT_FLOAT_EQ(hit.fraction, 2.5f / 20);
  // A hit converts to false when nothing was met.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(Raycast2D, EqualDistancesComeInRegistrationOrder) {
  // Columns of boxes whose near faces meet the ray at one x each: runs of equal distances
  // first, alone, in the middle and last, each made across the ray in either order.
  struct Placed {
    std::string name;
    Vector3 at;
  };
  // The offset of 0.3 is less than half a box, so each box still crosses the ray at y = 0 and a
  // column shares one near face.
  const std::vector<Placed> forward = {{"A-up", {3, 0.3f}},  {"A-down", {3, -0.3f}}, {"B", {6, 0}},
                                       {"C-up", {9, 0.3f}},  {"C-down", {9, -0.3f}}, {"C-mid", {9, 0}},
                                       {"D-down", {12, -0.3f}}, {"D-up", {12, 0.3f}}};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "forward");
    std::vector<Placed> made = forward;
    if (reversed) std::reverse(made.begin(), made.end());
    std::vector<GameObject*> boxes;
    for (const Placed& p : made) boxes.push_back(&Make<BoxCollider2D>(p.name, p.at)->gameObject());
    // Sorting by x alone, and stably, leaves each column in the order it was made, which is the
    // expected order for ties. Column C gives up, down, mid going forward and mid, down, up in
    // reverse.
    std::stable_sort(made.begin(), made.end(), [](const Placed& a, const Placed& b) { return a.at.x < b.at.x; });
    Names expected;
    for (const Placed& p : made) expected.push_back(p.name);
    EXPECT_EQ(AlongX(), expected);
    // The second round needs an empty world, or the first round's boxes would show up among its
    // hits.
    for (GameObject* o : boxes) DestroyImmediate(o);
  }
}

TEST_F(Raycast2D, AColliderOfManyShapesIsOneHitAtItsNearestEntry) {
  // A U open upwards, split into several shapes: the ray crosses both arms at world y = 0.
  auto* u = Make<PolygonCollider2D>("U", {4, -0.5f});
  // With the object at x = 4 the outer side of the left arm is at x = 3, giving distance 3 and
  // fraction 3 / 10. The right arm would be a second entry if shapes were reported one by one.
  u->points = {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
  Make<BoxCollider2D>("After", {8, 0});
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
  EXPECT_EQ(NamesOf(hits), (Names{"U", "After"}));
  // Fatal, because the checks below index both hits.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 3.f);
  EXPECT_FLOAT_EQ(hits[0].fraction, 0.3f);
  EXPECT_FLOAT_EQ(hits[1].distance, 7.5f);
}

TEST_F(Raycast2D, LinecastStopsAtTheEndAndMeasuresAlongTheSegment) {
  Make<BoxCollider2D>("A", {3, 0});
  Make<BoxCollider2D>("B", {6, 0});
  const auto hits = Physics2D::LinecastAll({1, 0}, {6, 0});
  EXPECT_EQ(NamesOf(hits), (Names{"A", "B"}));
  // A's face at x = 2.5 is 1.5 from the start, on a segment 5 long.
  EXPECT_FLOAT_EQ(hits[0].fraction, 1.5f / 5);
  // This segment ends at x = 2, half a unit before A.
  EXPECT_EQ(NameOf(Physics2D::Linecast({1, 0}, {2, 0}).collider), "none");
}

TEST_F(Raycast2D, ReachesFarCollidersOnAnUnboundedRay) {
  Make<BoxCollider2D>("Far", {5000, 0});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 4999.5f, 1e-3f);
  EXPECT_NEAR(hit.distance, 4999.5f, 1e-3f);
  // A finite distance over an infinite length gives a fraction of zero.
  EXPECT_EQ(hit.fraction, 0.f);
}

TEST_F(Raycast2D, DisabledDestroyedAndInactiveAreNeverHit) {
  auto* a = Make<BoxCollider2D>("A", {2, 0});
  auto* b = Make<BoxCollider2D>("B", {4, 0});
  GameObject* parent = world.CreateObject("Parent");
  // C is switched off through its parent, not directly.
  Make<BoxCollider2D>("C", {6, 0}, parent);
  Make<BoxCollider2D>("D", {8, 0});
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  parent->SetActive(false);
  DestroyImmediate(Find("D"));
  EXPECT_TRUE(AlongX().empty());
  a->SetEnabled(true);
  parent->SetActive(true);
  // B stays inactive and D is gone; the two that were switched back on are found again without a
  // step in between.
  EXPECT_EQ(AlongX(), (Names{"A", "C"}));
}

TEST_F(Raycast2D, TriggersAreHitUnlessQueriesHitTriggersIsOff) {
  Make<BoxCollider2D>("Trigger", {2, 0})->isTrigger = true;
  Make<BoxCollider2D>("Solid", {4, 0});
  EXPECT_EQ(AlongX(), (Names{"Trigger", "Solid"}));
  // The switch covers overlap queries as well as rays.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(AlongX(), (Names{"Solid"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({2, 0})), Names{});
}

// One setting of the start-in-colliders switch with the names the ray should then report.
struct StartInsideCase {
  const char* name;
  bool startInColliders;
  Names expected;
  friend void PrintTo(const StartInsideCase& c, std::ostream* os) { *os << c.name; }
};

class RayStartingInside : public Raycast2D, public ::testing::WithParamInterface<StartInsideCase> {};

TEST_P(RayStartingInside, ReportsTheColliderAtTheOriginOnlyWhileOn) {
  // The L is split into triangles: the ray leaves one and crosses another of the same collider.
  auto* l = Make<PolygonCollider2D>("L", {-0.5f, -0.5f});
  // The object sits at (-0.5, -0.5), so the world origin is the L's local point (0.5, 0.5), inside
  // the shape. With the switch off the whole collider must be skipped, including the triangle the
  // ray enters later.
  l->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  Make<CircleCollider2D>("Circle", {0, 0});
  Make<BoxCollider2D>("Ahead", {5, 0});
  Physics2D::SetQueriesStartInColliders(GetParam().startInColliders);
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  EXPECT_EQ(NamesOf(hits), GetParam().expected);
  // Guards the indexing of hits[0], which is the L only when the switch is on.
  if (GetParam().startInColliders) {
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
    // There is no surface at the origin, so the normal is the ray's direction reversed.
    EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
    EXPECT_EQ(hits[0].distance, 0.f);
    // L and Circle are both at distance 0; L was made first and wins.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "L");
  }
}

INSTANTIATE_TEST_SUITE_P(Flag, RayStartingInside,
                         ::testing::Values(StartInsideCase{"On", true, {"L", "Circle", "Ahead"}},
                                           StartInsideCase{"Off", false, {"Ahead"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Raycast2D, EdgesAreHitFromBothSidesButContainNothing) {
  auto* edge = Make<EdgeCollider2D>("Edge", {2, 0});
  edge->points = {{0, -1}, {0, 1}};
  // The normal faces the side the ray came from, so it flips with the direction.
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).normal, (Vector2{-1, 0}));
  EXPECT_EQ(Physics2D::Raycast({4, 0}, {-1, 0}).normal, (Vector2{1, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  // A zero direction asks what contains the origin, and a line contains nothing even at a point on
  // it.
  EXPECT_TRUE(Physics2D::RaycastAll({2, 0}, {0, 0}).empty());
}

struct FilterCase {
  const char* name;
  int mask;
  float minDepth, maxDepth;
  Names expected;
  friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class RayFilter : public Raycast2D, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RayFilter, KeepsLayersInTheMaskAndDepthsInTheRange) {
  Make<BoxCollider2D>("Default", {2, 0, 0});
  Make<BoxCollider2D>("Water", {4, 0, 5})->gameObject().SetLayer(4);
  Make<BoxCollider2D>("UI", {6, 0, -5})->gameObject().SetLayer(5);
  // Layer 40 has no bit in a 32-bit mask, so even a mask of -1 leaves this box out.
  Make<BoxCollider2D>("BadLayer", {8, 0, 0})->gameObject().SetLayer(40);
  const FilterCase& c = GetParam();
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, Mathf::Infinity, c.mask, c.minDepth, c.maxDepth)),
            c.expected);
}

// The depths 0 and 5 sit exactly on the limits and are kept. A minimum above the maximum is not
// swapped: Default at depth 0 lies between -1 and 1, yet the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilter,
    ::testing::Values(
        FilterCase{"Everything", -1, Mathf::NegativeInfinity, Mathf::Infinity, {"Default", "Water", "UI"}},
        FilterCase{"WaterAndUI", (1 << 4) | (1 << 5), Mathf::NegativeInfinity, Mathf::Infinity, {"Water", "UI"}},
        FilterCase{"NoLayer", 0, Mathf::NegativeInfinity, Mathf::Infinity, {}},
        FilterCase{"DepthInclusive", -1, 0, 5, {"Default", "Water"}}, FilterCase{"EmptyRange", -1, 1, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Front and the later box are shifted by 0.2 yet still contain the origin. Depth -2 comes first,
// and the two at depth 3 keep their making order.
TEST_F(Raycast2D, ZeroDirectionReportsWhatContainsTheOriginInOverlapOrder) {
  Make<BoxCollider2D>("Back", {0, 0, 3});
  Make<CircleCollider2D>("Front", {0.2f, 0, -2});
  Make<BoxCollider2D>("Same depth, later", {0, 0.2f, 3});
  Make<BoxCollider2D>("Elsewhere", {5, 0, -9});
  const Names expected{"Front", "Back", "Same depth, later"};
  EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0, 0})), expected);
  // The switch would hide colliders around the start of a real ray; with no direction it has no
  // effect.
  Physics2D::SetQueriesStartInColliders(false);
  const auto hits = Physics2D::RaycastAll({0, 0}, {0, 0});
  EXPECT_EQ(NamesOf(hits), expected);
  EXPECT_EQ(hits[0].distance, 0.f);
  EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}).collider), "Front");
}

// NaN goes in turn into origin, direction, distance, depth limit, end point, radius and angle.
// Apart from the NaN, several of these queries would find the box.
TEST_F(Raycast2D, NaNInputsGiveNothing) {
  Make<BoxCollider2D>("Box");
  const Vector2 nanPoint{kNaN, 0};
  EXPECT_TRUE(Physics2D::RaycastAll(nanPoint, {1, 0}).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, nanPoint).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}, kNaN).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, -1, kNaN).empty());
  EXPECT_TRUE(Physics2D::LinecastAll({-5, 0}, nanPoint).empty());
  EXPECT_EQ(Physics2D::OverlapPoint(nanPoint), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, kNaN), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, kNaN), nullptr);
  // Bad input has to give an empty result quietly, without an error in the log.
  EXPECT_TRUE(world.log().Errors().empty());
}

}  // namespace
}  // namespace engine::testing
