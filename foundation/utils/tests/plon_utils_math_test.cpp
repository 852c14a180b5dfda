/*
 * Tests the numeric helpers with tables of inputs and expected results, mostly at the borders
 * where they change behaviour: range ends, the jump from 360 to 0, rounding, and empty ranges. The
 * pivot test needs a world with real transforms, while the others call the helpers directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/testing/test_world.h"
#include "foundation/utils/plon_utils.h"

namespace {

using engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PlonUtilsRange, IsValueInRangeIncludesBothEnds) {
  struct Case {
    float v, min, max;
    bool inside;
  };
  // A reversed range such as 1 to -1 contains nothing, and not a number fails every comparison, so
  // it is outside too.
  for (const Case& c : {Case{5, 5, 5, true}, Case{0, 0, 1, true}, Case{1, 0, 1, true}, Case{-0.0001f, 0, 1, false},
                        Case{1.0001f, 0, 1, false}, Case{0, 1, -1, false}, Case{kNaN, 0, 1, false}})
    EXPECT_EQ(PlonUtils::IsValueInRange(c.v, c.min, c.max), c.inside) << c.v << " in " << c.min << ".." << c.max;
}

TEST(PlonUtilsRange, AnglePositiveNormalisesIntoZeroTo360) {
  struct Case {
    float in, out;
  };
  // -730 is first reduced to -10 and then raised to 350. 360 stays as it is, while -360 ends at 0.
  for (const Case& c : {Case{360, 360}, Case{-360, 0}, Case{720, 0}, Case{-10, 350}, Case{400, 40}, Case{0, 0},
                        Case{-730, 350}})
    EXPECT_FLOAT_EQ(PlonUtils::AnglePositive(c.in), c.out) << c.in;
}

TEST(PlonUtilsRange, AngleInRageTestsTheArcAcrossZero) {
  struct Case {
    float angle, center, range;
    bool inside;
  };
  // An arc of zero width does not treat 0 and 360 as equal: centre 0 rejects 360 and centre 360
  // rejects 0. For 45 on 350 with range 40, the arc covers 330 to 360 and 0 to 10, so it is
  // outside.
  for (const Case& c : {Case{10, 0, 40, true}, Case{350, 0, 40, true}, Case{-10, 0, 40, true}, Case{20, 0, 40, true},
                        Case{340, 0, 40, true}, Case{400, 30, 20, true}, Case{21, 0, 40, false},
                        Case{180, 0, 40, false}, Case{339, 0, 40, false}, Case{100, 100, 0, true},
                        Case{360, 0, 0, false}, Case{0, 360, 0, false}, Case{123, 0, 360, true},
                        Case{359, 180, 360, true}, Case{45, 350, 40, false}, Case{5, 350, 40, true}})
    EXPECT_EQ(PlonUtils::AngleInRage(c.angle, c.center, c.range), c.inside)
        << c.angle << " on " << c.center << " +- " << c.range / 2;
}

TEST(PlonUtilsRange, RollValueFWrapsIntoHalfOpenRange) {
  struct Case {
    float val, min, max, out;
  };
  // 1.5 in -1 to 1 is 2.5 above min; taking off one period of 2 leaves 0.5, so the result is -0.5.
  for (const Case& c : {Case{370, 0, 360, 10}, Case{-10, 0, 360, 350}, Case{360, 0, 360, 0}, Case{725, 0, 360, 5},
                        Case{1.5f, -1, 1, -0.5f}, Case{0, 0, 360, 0}, Case{359.5f, 0, 360, 359.5f}})
    EXPECT_FLOAT_EQ(PlonUtils::RollValueF(c.val, c.min, c.max), c.out) << c.val;
}

TEST(PlonUtilsRange, RollValueFCanGiveMaxThroughRounding) {
  // Adding 360 to such a small negative value rounds to 360 in a float, so max itself comes back.
  EXPECT_EQ(PlonUtils::RollValueF(-0.000001f, 0, 360), 360.f);
}

TEST(PlonUtilsRange, RollValueIWrapsIncludingBothEnds) {
  struct Case {
    int val, min, max, out;
  };
  // The last case has a period of 16777217, which a float cannot hold exactly, so it passes only
  // with integer arithmetic.
  for (const Case& c : {Case{10, 0, 9, 0}, Case{-1, 0, 9, 9}, Case{9, 0, 9, 9}, Case{-25, 0, 9, 5}, Case{24, 0, 23, 0},
                        Case{13, 1, 12, 1}, Case{0, 1, 12, 12}, Case{-1, 1, 12, 11}, Case{5, 5, 5, 5},
                        Case{16777217 * 3 + 2, 0, 16777216, 2}})
    EXPECT_EQ(PlonUtils::RollValueI(c.val, c.min, c.max), c.out) << c.val << " into " << c.min << ".." << c.max;
}

TEST(PlonUtilsRange, AnEmptyFloatRangeGivesNotANumberAndAnEmptyIntRangeIsAssertedAndGivesMin) {
  engine::testing::LogCapture log;
  EXPECT_TRUE(std::isnan(PlonUtils::RollValueF(5, 2, 2)));
  EXPECT_TRUE(log.messages().empty());
  // For 3 to 2 the period would be 2 - 3 + 1 = 0, so the assertion must return before the
  // division.
  EXPECT_EQ(PlonUtils::RollValueI(5, 3, 2), 3);
  EXPECT_EQ(PlonUtils::RollValueI(5, 3, 1), 3);
  EXPECT_EQ(log.Texts(engine::LogType::Assert).size(), 2u);
}

TEST(PlonUtilsMixer, ConvertToMixerVolumeClampsToMinus80AndZero) {
  struct Case {
    float volume, decibels;
  };
  // 0 and -1 are raised to 0.0001 and 2 is lowered to 1, which gives the two limits. 0.5 gives 20
  // * log10(0.5), about -6.02.
  for (const Case& c : {Case{0, -80}, Case{-1, -80}, Case{0.0001f, -80}, Case{1, 0}, Case{2, 0}, Case{0.5f, -6.0206f},
                        Case{0.1f, -20}})
    EXPECT_NEAR(PlonUtils::ConvertToMixerVolume(c.volume), c.decibels, 1e-3f) << c.volume;
}

TEST(PlonUtilsVectors, BearingsAndViewCones) {
  // The height of 5 is dropped, which leaves a point straight along +z.
  EXPECT_FLOAT_EQ(PlonUtils::AzimuthOfPointByTarget({0, 5, 1}, {0, 0, 0}), 0.f);
  EXPECT_FLOAT_EQ(PlonUtils::AzimuthOfPointByTarget({1, 0, 0}, {0, 0, 0}), 90.f);
  EXPECT_FLOAT_EQ(PlonUtils::AzimuthOfPointByTarget({-1, 0, 0}, {0, 0, 0}), 270.f);
  EXPECT_FLOAT_EQ(PlonUtils::AzimuthOfPointByTarget({3, 0, 2}, {3, 0, 1}), 0.f) << "seen from the target";
  EXPECT_TRUE(PlonUtils::PointInAngle({0, 0, 0}, {0, 0, 2}, 0, {0, 0, 5}));
  // The point lies 45 degrees off the look direction, so 46 accepts it and 44 below does not.
  EXPECT_TRUE(PlonUtils::PointInAngle({0, 0, 0}, {0, 0, 1}, 46, {1, 0, 1}));
  EXPECT_FALSE(PlonUtils::PointInAngle({0, 0, 0}, {0, 0, 1}, 44, {1, 0, 1}));
  // In three dimensions this point is about 79 degrees up. Without heights it is straight ahead,
  // as the next check shows.
  EXPECT_FALSE(PlonUtils::PointInAngle({0, 0, 0}, {0, 0, 1}, 10, {0, 5, 1}));
  EXPECT_TRUE(PlonUtils::PointInAngle_XZ({0, 0, 0}, {0, 0, 1}, 10, {0, 5, 1})) << "heights are ignored";
}

TEST(PlonUtilsVectors, InterpolationAndColourSteps) {
  const Vector3 mid = PlonUtils::SmoothLerp({0, 0, 0}, {2, 4, 6}, 0.5f);
  EXPECT_FLOAT_EQ(mid.y, 2.f);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_FLOAT_EQ(PlonUtils::SmoothLerp({0, 0, 0}, {1, 1, 1}, 0.25f).x, 0.15625f);
  EXPECT_FLOAT_EQ(PlonUtils::SmoothLerp({0, 0, 0}, {1, 1, 1}, 7.f).x, 1.f);
  EXPECT_FLOAT_EQ(PlonUtils::ValuePosition(15, 10, 20), 0.5f);
  EXPECT_FLOAT_EQ(PlonUtils::ValuePosition(30, 10, 20), 2.f);
  // Red and green are cut to their limits, moving up 0.25 and down 0.5. Blue needs only 0.05 of
  // its 0.1 and lands on the target. Alpha becomes 1 though both inputs hold 0.2.
  const engine::Color c = PlonUtils::MoveTowards({0, 1, 0.5f, 0.2f}, {1, 0, 0.55f, 0.2f}, {0.25f, 0.5f, 0.1f});
  EXPECT_FLOAT_EQ(c.r, 0.25f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.55f);
  EXPECT_FLOAT_EQ(c.a, 1.f);
}

TEST(PlonUtilsVectors, SetPosByCustomPivotPutsThePivotOnTheTarget) {
  engine::testing::TestWorld world;
  engine::GameObject* parent = world.CreateObject("Parent");
  // The scaled parent makes local and world offsets differ, so the move is right only if made in
  // world space.
  parent->transform().SetLocalScale({2, 2, 2});
  engine::GameObject* box = world.CreateObject("Box", parent);
  box->transform().SetPosition({1, 1, 0});
  const Vector3 corner = box->transform().TransformPoint({0.5f, -0.5f, 0});
  PlonUtils::SetPosByCustomPivot(box->transform(), {10, 0, 0}, corner);
  // The same local corner is transformed again to see where it ended up.
  const Vector3 moved = box->transform().TransformPoint({0.5f, -0.5f, 0});
  EXPECT_NEAR(moved.x, 10, 1e-5);
  EXPECT_NEAR(moved.y, 0, 1e-5);
}

}  // namespace
