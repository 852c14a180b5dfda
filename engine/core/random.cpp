/*
 * Runs a four-word xorshift generator and scales its 32-bit output to int and float ranges. Every
 * effective draw advances the state, so a seed repeats its results only when the same calls come
 * in the same order.
 */
#include "engine/core/random.h"

#include "engine/core/current.h"

namespace engine {

void RandomState::InitState(std::uint32_t seed) {
  // Spread the seed over the state with a Knuth-style multiplier, as the state must not be 0.
  s_[0] = seed;
  for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t RandomState::NextUInt() {
  std::uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

int RandomState::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Needs 64 bits, as the span can exceed an int. For Range(3, 8) it is 5, and a draw of 12 gives
  // 3 + 12 % 5 = 5.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

// Keeps 23 bits, which a float holds exactly, and divides by their maximum, so both 0 and 1 can
// come out.
float RandomState::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float RandomState::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

template <>
RandomState& DefaultInstance<RandomState>() {
  static RandomState state;
  return state;
}

void Random::InitState(std::uint32_t seed) { Current<RandomState>().InitState(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Current<RandomState>().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) {
  return Current<RandomState>().Range(minInclusive, maxInclusive);
}
float Random::value() { return Current<RandomState>().value(); }

}  // namespace engine
