/*
 * Out-of-line parts of the integer vector: lengths are float square roots of the integer squared
 * length, and float vectors become integer ones by rounding x and y separately through Mathf.
 */
#include "engine/math/vector2_int.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

float Vector2Int::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(Vector2 v) {
  return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

Vector2Int Vector2Int::RoundToInt(Vector2 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

}  // namespace engine
