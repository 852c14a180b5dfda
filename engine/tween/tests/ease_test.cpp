/*
 * Checks the easing functions by shared properties first, over whole groups of eases, then by
 * single values worked out from their formulas. Failure messages give the ease as its enum number.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Kept by hand: an ease added to the enum is tested for its end points only once it is listed
// here.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce};

// The ends allow for rounding, but the clamped inputs must match exactly, as -3 and 7 become 0 and
// 1 before any arithmetic.
TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsProgress) {
  for (Ease e : kAll) {
    const int id = static_cast<int>(e);
    EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << "ease " << id;
    EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f) << "ease " << id;
    EXPECT_EQ(EaseValue(e, -3), EaseValue(e, 0)) << "ease " << id;
    EXPECT_EQ(EaseValue(e, 7), EaseValue(e, 1)) << "ease " << id;
  }
}

// The second half mirrors the first, so the value at 0.2 and the value at 0.8 add up to 1.
TEST(Ease, InOutEasesAreSymmetricAboutTheMiddle) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce, Ease::InOutElastic}) {
    EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f) << "ease " << static_cast<int>(e);
    EXPECT_NEAR(EaseValue(e, 0.2f), 1 - EaseValue(e, 0.8f), 1e-5f) << "ease " << static_cast<int>(e);
  }
}

// OutSine at 1/3 is the sine of 30 degrees, 0.5; InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2;
// OutBounce at 1/2.75 is the first touch of the end value.
TEST(Ease, KnownValues) {
  const struct {
    Ease ease;
    float t, value;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutSine, 1.f / 3, 0.5f},      {Ease::InExpo, 0.5f, 1.f / 32},      {Ease::OutBounce, 1 / 2.75f, 1},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InCirc, 0.6f, 0.2f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, ElasticOvershootsAndTheDefaultIsOutQuad) {
  // Starting from the normal range of 0 to 1, the extremes move only if a sample leaves it.
  float lowest = 0, highest = 1;
  for (int i = 0; i <= 100; ++i) {
    lowest = std::min(lowest, EaseValue(Ease::InElastic, i / 100.f));
    highest = std::max(highest, EaseValue(Ease::OutElastic, i / 100.f));
  }
  EXPECT_LT(lowest, -0.1f);
  EXPECT_GT(highest, 1.1f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
