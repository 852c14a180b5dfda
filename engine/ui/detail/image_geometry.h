// The quads of an image in its local rect: simple, nine-sliced and filled (linear and radial).
// Texture coordinates follow the position affinely over the sprite's uv rect. Radial fills are
// cut into triangles (a quad whose last corner repeats) that each end on one rect edge.
#pragma once

#include <array>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine::detail {

struct ImageQuad {
  std::array<Vector2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
  std::array<Vector2, 4> uvs;
};

// The uv of a point of `rect`, mapping the rect onto `uv`.
Vector2 UvAt(Rect rect, Rect uv, Vector2 point);

ImageQuad RectQuad(Rect rect, Rect uv);

// Nine parts; `border` (left, bottom, right, top) in rect units, `uvBorder` in uv units. The
// borders shrink evenly where the rect is too small for them.
std::vector<ImageQuad> SlicedQuads(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter);

// The part of the rect from `fromEnd` side (false: left / bottom) covering `amount` of it.
ImageQuad LinearFill(Rect rect, Rect uv, int axis, bool fromEnd, float amount);

// The part of the rect swept from `center` by `sweepDegrees` (negative: clockwise), starting at
// `startDegrees` (0 along +x, counter-clockwise positive).
std::vector<ImageQuad> RadialFill(Rect rect, Rect uv, Vector2 center, float startDegrees, float sweepDegrees);

}  // namespace engine::detail
