/*
 * Checks the position, colour and lifetime of the lines that DebugDrawCross adds, with default and
 * with explicit arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/context.h"
#include "engine/testing/test_world.h"
#include "foundation/utils/plon_utils.h"

namespace {

using engine::Vector3;

TEST(PlonUtilsDebug, CrossIsThreeCentredLinesAlongUpForwardAndRight) {
  struct Case {
    bool defaults;
    float size, duration;
  };
  // The first case leaves out size and duration, so its numbers are the defaults expected.
  for (const Case& c : {Case{true, 0.1f, 0}, Case{false, 2, 5}}) {
    // A new world per case keeps the line count at three.
    engine::testing::TestWorld world;
    const engine::Color col{0, 1, 0, 0.5f};
    if (c.defaults)
      PlonUtils::DebugDrawCross({1, 2, 3}, col);
    else
      PlonUtils::DebugDrawCross({1, 2, 3}, col, c.size, c.duration);
    const std::vector<engine::DebugLine>& lines = world.context().debugLines().lines();
    ASSERT_EQ(lines.size(), 3u);
    const float h = c.size / 2;
    // Lines start at the positive end: size 2 gives h = 1, so the up line runs from (1, 3, 3) to
    // (1, 1, 3).
    const Vector3 ends[3][2] = {{{1, 2 + h, 3}, {1, 2 - h, 3}}, {{1, 2, 3 + h}, {1, 2, 3 - h}}, {{1 + h, 2, 3}, {1 - h, 2, 3}}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lines[i].from, ends[i][0]) << "line " << i << ", size " << c.size;
      EXPECT_EQ(lines[i].to, ends[i][1]) << "line " << i << ", size " << c.size;
      EXPECT_EQ(lines[i].color, col);
      EXPECT_FLOAT_EQ(lines[i].expiry, c.duration);
    }
  }
}

}  // namespace
