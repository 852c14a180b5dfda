/*
 * Checks the random generator, both as a RandomState object and through the static Random calls
 * that draw from the current context. Seeds must repeat their sequence and ranges must keep to
 * their ends. The seeds are fixed, so each run sees the same draws.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Moves r on by n draws, so a second call continues the sequence instead of repeating it.
std::vector<std::uint32_t> Draws(RandomState& r, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(r.NextUInt());
  return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  RandomState a(42), b(42), c(43), zero(0);
  std::vector<std::uint32_t> first = Draws(a, 16);
  EXPECT_EQ(first, Draws(b, 16));
  EXPECT_NE(first, Draws(c, 16));
  EXPECT_NE(Draws(zero, 4), std::vector<std::uint32_t>(4, 0)) << "seed 0 still draws";
  // a is sixteen draws along by now; InitState has to take it back to the start.
  a.InitState(42);
  EXPECT_EQ(first, Draws(a, 16));
}

TEST(Random, TheContextSeedDrivesTheStaticFront) {
  std::vector<int> runs[2];
  for (auto& run : runs) {
    TestWorld world({.seed = 7});
    for (int i = 0; i < 8; ++i) run.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(runs[0], runs[1]);
  TestWorld world({.seed = 7});
  // The context starts from 7 again, so only this call can make the draws differ from runs[0].
  Random::InitState(8);
  std::vector<int> other;
  for (int i = 0; i < 8; ++i) other.push_back(Random::Range(0, 1000));
  EXPECT_NE(other, runs[0]);
}

TEST(Random, IntRangeExcludesTheTopAndReachesEveryOtherValue) {
  RandomState r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its bottom";
  EXPECT_EQ(r.Range(5, 1), 5);
  // The width INT_MAX - INT_MIN doesn't fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX) << "no overflow on the widest range";
}

TEST(Random, FloatRangeAndValueStayWithinTheirEnds) {
  RandomState r(9);
  // Each starts at the far end, so only real draws can bring them near 0 and 1.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float f = r.Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(r.Range(2.f, 2.f), 2.f);
}

}  // namespace
}  // namespace engine::testing
