/*
 * Checks how a range inside wider bounds measures its widths, clamps values and reports whether it
 * is narrower than those bounds.
 */
#include "minigames/knobs_shared/range_float.h"

#include <gtest/gtest.h>

namespace {

TEST(RangeFloat, DefaultsAreASetRangeInsideWiderBounds) {
  const RangeFloat r;
  EXPECT_FLOAT_EQ(r.Range(), 1.f);
  EXPECT_FLOAT_EQ(r.MaxRange(), 2.f);
  EXPECT_TRUE(r.RangeIsSet());
  EXPECT_FLOAT_EQ(r.Clamp(0.7f), 0.5f);
  EXPECT_FLOAT_EQ(r.Clamp(-0.7f), -0.5f);
  EXPECT_FLOAT_EQ(r.ClampByMaxRange(0.7f), 0.7f);
  EXPECT_FLOAT_EQ(r.ClampByMaxRange(-3.f), -1.f);
}

TEST(RangeFloat, ARangeAsWideAsItsBoundsIsNotSet) {
  const RangeFloat full{-180.f, 180.f, -180.f, 180.f};
  EXPECT_FALSE(full.RangeIsSet());
  // Both pairs run downwards here, yet 0.5 to -0.5 still measures 1: the widths carry no sign.
  const RangeFloat reversed{0.5f, -0.5f, 1.f, -1.f};
  EXPECT_FLOAT_EQ(reversed.Range(), 1.f);
  EXPECT_FLOAT_EQ(reversed.MaxRange(), 2.f);
}

}  // namespace
