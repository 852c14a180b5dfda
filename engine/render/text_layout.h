// Text placement shared by world text and interface text: the anchor (which point of the text
// block sits at the object's origin) and the alignment of lines within the block.
// Shown by tests/text_mesh_test.cpp.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextAlignment { Left, Center, Right };

// The anchor as a point of the block, (0, 0) bottom-left to (1, 1) top-right.
constexpr Vector2 AnchorPivot(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
