// Vector2Int: an integer 2D point for grids and pixel sizes; == is exact; converts implicitly
// to Vector2. Float vectors round into it through FloorToInt, CeilToInt and RoundToInt (half to
// even). Value type, any thread; hashable. Shown by tests/vector2_int_test.cpp.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/vector2.h"

namespace engine {

// An aggregate with no constructors, so the braced returns below fill x and then y. Arithmetic
// stays in int; only lengths and the conversion give floats.
struct Vector2Int {
  int x = 0;
  int y = 0;

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  constexpr operator Vector2() const {  // implicit: exact for |x|, |y| <= 2^24
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  // Index 0 is x and any other index falls through to y, so the assert is the only range check and
  // it is gone when NDEBUG is defined.
  constexpr int& operator[](int i) {
    assert(i == 0 || i == 1);
    return i == 0 ? x : y;
  }
  constexpr int operator[](int i) const {
    assert(i == 0 || i == 1);
    return i == 0 ? x : y;
  }

  // Computed in int, so the sum must not exceed 2147483647: (32767, 32767) gives 2147352578 and
  // fits. magnitude and Distance go through here and share the limit.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const;

  constexpr Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

  static float Distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Chosen per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  // Rounds towards minus infinity: (-0.5, 1.5) gives (-1, 1), where a plain cast would give (0,
  // 1).
  static Vector2Int FloorToInt(Vector2 v);
  static Vector2Int CeilToInt(Vector2 v);
  static Vector2Int RoundToInt(Vector2 v);

  // Without this, == would reach Vector2's approximate comparison through the implicit conversion
  // and could disagree with the hash.
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(engine::Vector2Int v) const noexcept {
    // x fills the high 32 bits and y the low 32. The step through uint32_t stops sign extension: a
    // y of -1 would otherwise set the high bits too and wipe out x.
    const std::uint64_t packed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32 |
                                 static_cast<std::uint32_t>(v.y);
    return std::hash<std::uint64_t>{}(packed);
  }
};
