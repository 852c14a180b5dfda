/*
 * Works out corner positions and matching texture coordinates for the pieces of an image; drawing
 * is left to the caller. UvAt ties a position in the rect to a uv, RectQuad pairs two rects corner
 * by corner, and the sliced, linear and radial functions build their pieces from these two. No
 * state is kept between calls, and a piece that would have no area is left out of the sliced and
 * radial results.
 */
#include "engine/ui/detail/image_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine::detail {

namespace {

ImageQuad Triangle(Rect rect, Rect uv, Vector2 a, Vector2 b, Vector2 c) {
  return {{a, b, c, c}, {UvAt(rect, uv, a), UvAt(rect, uv, b), UvAt(rect, uv, c), UvAt(rect, uv, c)}};
}

// Where the ray from `center` (inside or on the rect) at `degrees` leaves the rect.
Vector2 Exit(Rect rect, Vector2 center, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const Vector2 dir{std::cos(rad), std::sin(rad)};
  float t = Mathf::Infinity;
  // Each test finds the distance to the edge the ray is heading for, and the smallest distance is
  // the edge met first. The threshold matters when the center lies on an edge or corner: cos of 90
  // degrees comes out near -4e-8 in float, and an edge at distance 0 would then give t = 0 and
  // collapse the ray onto the center.
  if (dir.x > 1e-6f) t = std::min(t, (rect.xMax() - center.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (rect.xMin() - center.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (rect.yMax() - center.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (rect.yMin() - center.y) / dir.y);
  return center + dir * std::max(t, 0.f);
}

}  // namespace

Vector2 UvAt(Rect rect, Rect uv, Vector2 point) {
  // A rect without width or height maps to the low side of the uv rect instead of dividing by
  // zero.
  const float tx = rect.width != 0 ? (point.x - rect.x) / rect.width : 0;
  const float ty = rect.height != 0 ? (point.y - rect.y) / rect.height : 0;
  return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}

ImageQuad RectQuad(Rect rect, Rect uv) {
  return {{Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()}, Vector2{rect.xMax(), rect.yMax()},
           Vector2{rect.xMin(), rect.yMax()}},
          {Vector2{uv.xMin(), uv.yMin()}, Vector2{uv.xMax(), uv.yMin()}, Vector2{uv.xMax(), uv.yMax()},
           Vector2{uv.xMin(), uv.yMax()}}};
}

std::vector<ImageQuad> SlicedQuads(Rect rect, Rect uv, Vector4 border, Vector4 uvBorder, bool fillCenter) {
  float left = border.x, bottom = border.y, right = border.z, top = border.w;
  // With left 30, right 10 and a width of 20, f is 0.5 and the borders become 15 and 5, leaving no
  // middle column. The uv borders keep their size, so the whole border texture is squeezed into
  // the smaller space.
  if (left + right > rect.width && left + right > 0) {
    const float f = rect.width / (left + right);
    left *= f;
    right *= f;
  }
  if (bottom + top > rect.height && bottom + top > 0) {
    const float f = rect.height / (bottom + top);
    bottom *= f;
    top *= f;
  }
  const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
  const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
  std::vector<ImageQuad> out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      // Skips columns and rows without extent, such as a border of 0 or a middle used up by the
      // borders.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      out.push_back(RectQuad(Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                             Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1])));
    }
  return out;
}

ImageQuad LinearFill(Rect rect, Rect uv, int axis, bool fromEnd, float amount) {
  Rect part = rect;
  const float length = (axis == 0 ? rect.width : rect.height) * Mathf::Clamp01(amount);
  if (axis == 0) {
    part.width = length;
    if (fromEnd) part.x = rect.xMax() - length;
  } else {
    part.height = length;
    if (fromEnd) part.y = rect.yMax() - length;
  }
  // The uvs are taken from the full rect, so a partial fill uncovers the texture without squeezing
  // it. A width of 200 filled to 0.25 from the end gives the last 50 units and the last quarter of
  // the uv range.
  const Vector2 lo = UvAt(rect, uv, part.min()), hi = UvAt(rect, uv, part.max());
  return RectQuad(part, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
}

std::vector<ImageQuad> RadialFill(Rect rect, Rect uv, Vector2 center, float startDegrees, float sweepDegrees) {
  std::vector<ImageQuad> out;
  if (std::abs(sweepDegrees) < 1e-4f) return out;
  const float lo = std::min(startDegrees, startDegrees + sweepDegrees);
  const float hi = std::max(startDegrees, startDegrees + sweepDegrees);
  // Cut at the corners' directions so that each piece ends on a single edge.
  std::vector<float> cuts{lo, hi};
  for (Vector2 corner : {rect.min(), Vector2{rect.xMax(), rect.yMin()}, rect.max(), Vector2{rect.xMin(), rect.yMax()}}) {
    const Vector2 d = corner - center;
    // A corner that coincides with the center has no direction; this happens when the sweep turns
    // about a corner of the rect.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    while (angle > lo) angle -= 360;
    // Steps through the corner's angle in whole turns and keeps those below hi. For lo = -90, hi =
    // 270 and a corner at 45, the angle drops to -315, comes back to 45 and is added, then stops
    // at 405.
    for (angle += 360; angle < hi; angle += 360) cuts.push_back(angle);
  }
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    // A corner direction can coincide with the start, the end or another corner; the empty sliver
    // between equal cuts is dropped.
    if (cuts[i + 1] - cuts[i] < 1e-4f) continue;
    out.push_back(Triangle(rect, uv, center, Exit(rect, center, cuts[i]), Exit(rect, center, cuts[i + 1])));
  }
  return out;
}

}  // namespace engine::detail
