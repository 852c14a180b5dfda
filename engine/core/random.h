// Random: the engine's seedable generator (xorshift128). Range(int, int) excludes the top,
// Range(float, float) includes both ends, value() is in [0, 1]. A min >= max int range gives min.
// `Random` is the static front over the context's RandomState. Shown by random_test.cpp.
#pragma once

#include <cstdint>

namespace engine {

class RandomState {
 public:
  explicit RandomState(std::uint32_t seed = 1) { InitState(seed); }
  void InitState(std::uint32_t seed);
  std::uint32_t NextUInt();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float value();

 private:
  std::uint32_t s_[4];
};

struct Random {
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
};

}  // namespace engine
