/*
 * Fixes the edge rules of the rectangle, which is stored as a minimum corner plus a size:
 * containment is half-open and overlap needs a shared area. The remaining test checks the corners,
 * centre and size derived from those fields.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/tests/print.h"

namespace engine {
namespace {

// Half-open edges give a point on the border between two adjoining rectangles to just one of them.
TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  const Rect r{1, 2, 3, 4};  // x in [1, 4), y in [2, 6)
  const std::vector<std::pair<Vector2, bool>> cases = {
      {{1, 2}, true},       {{4, 3}, false},    {{2, 6}, false},   {{3.999f, 5.999f}, true},
      {{0.999f, 3}, false}, {{2.5f, 4}, true},  {{1, 5.99f}, true}, {{4, 6}, false},
  };
  for (const auto& [p, inside] : cases) EXPECT_EQ(r.Contains(p), inside) << p.x << "," << p.y;
}

TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect r{0, 0, 2, 2};
  const std::vector<std::pair<Rect, bool>> cases = {
      {{1, 1, 2, 2}, true},   {{2, 0, 1, 1}, false}, {{0, 2, 1, 1}, false},
      {{0.5f, 0.5f, 1, 1}, true}, {{-1, -1, 4, 4}, true}, {{3, 3, 1, 1}, false},
  };
  // Both directions are asked because overlap is symmetric, including when one rectangle encloses
  // the other.
  for (const auto& [other, overlaps] : cases) {
    EXPECT_EQ(r.Overlaps(other), overlaps) << other.x << "," << other.y;
    EXPECT_EQ(other.Overlaps(r), overlaps) << other.x << "," << other.y;
  }
}

// The size is maximum minus minimum, (4 - 1, 6 - 2), and the centre is 1 + 3 / 2 = 2.5 by 2 + 4 /
// 2 = 4.
TEST(Rect, MinMaxRectAndCorners) {
  const Rect r = Rect::MinMaxRect(1, 2, 4, 6);
  EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
  EXPECT_EQ(r.min(), (Vector2{1, 2}));
  EXPECT_EQ(r.max(), (Vector2{4, 6}));
  EXPECT_EQ(r.size(), (Vector2{3, 4}));
  EXPECT_NE(r, (Rect{1, 2, 3, 4.0001f}));
}

}  // namespace
}  // namespace engine
