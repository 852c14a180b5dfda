/*
 * Checks the integer grid vector: conversion from float vectors, exact arithmetic, implicit
 * widening to Vector2, and use as a hash key. Negative coordinates get special attention, since
 * truncation would put them in the wrong cell.
 */
#include "engine/math/vector2_int.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "engine/math/tests/print.h"

namespace engine {
namespace {

TEST(Vector2Int, RoundingFromFloatVectorsOnNegatives) {
  struct Case {
    Vector2 v;
    Vector2Int floor, ceil, round;
  };
  const std::vector<Case> cases = {
      {{-0.5f, 0.5f}, {-1, 0}, {0, 1}, {0, 0}},
      {{-1.5f, 2.5f}, {-2, 2}, {-1, 3}, {-2, 2}},
      {{-2.7f, 2.2f}, {-3, 2}, {-2, 3}, {-3, 2}},
      {{3, -4}, {3, -4}, {3, -4}, {3, -4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vector2Int::FloorToInt(c.v), c.floor) << c.v.x << "," << c.v.y;
    EXPECT_EQ(Vector2Int::CeilToInt(c.v), c.ceil) << c.v.x << "," << c.v.y;
    EXPECT_EQ(Vector2Int::RoundToInt(c.v), c.round) << c.v.x << "," << c.v.y;
  }
}

TEST(Vector2Int, ArithmeticDistanceAndConversion) {
  const Vector2Int a{1, 2}, b{4, 6};
  EXPECT_EQ(b - a, (Vector2Int{3, 4}));
  EXPECT_EQ(a * 3, (Vector2Int{3, 6}));
  EXPECT_FLOAT_EQ(Vector2Int::Distance(a, b), 5);
  EXPECT_FLOAT_EQ((b - a).magnitude(), 5);
  const Vector2 widened = b;
  EXPECT_EQ(widened, (Vector2{4, 6}));
  EXPECT_EQ(Vector2Int::up() + Vector2Int::left(), (Vector2Int{-1, 1}));
}

// A lookup needs hash and equality to agree. The absent cell (-2, 1) differs from a stored one
// just by a sign, and from another by swapped components.
TEST(Vector2Int, HashSeparatesSwappedAndNegativeCells) {
  const std::unordered_set<Vector2Int> cells = {{1, 2}, {2, 1}, {-1, 2}, {1, -2}, {0, 0}};
  EXPECT_EQ(cells.size(), 5u);
  EXPECT_TRUE(cells.contains({-1, 2}));
  EXPECT_FALSE(cells.contains({-2, 1}));
}

}  // namespace
}  // namespace engine
