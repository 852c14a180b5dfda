/*
 * Turns loose points into usable polygons with one tool, the sign of Cross, which tells a left
 * turn from a right one. ConvexHull welds near points and then builds its hull as a monotone
 * chain; IsConvexRing checks the turns of a ring; Triangulate winds a copy of the ring
 * counter-clockwise and clips ears from it. Input that gives no usable polygon yields an empty
 * vector or false.
 */
#include "engine/physics2d/detail/polygon_math.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool StrictlyInside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  // Strict signs on both sides: segments that merely touch do not count as crossing.
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfCrossing(std::span<const Vector2> ring) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and last edges share ring[0], so they are neighbours like i and i + 1.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return true;
    }
  return false;
}

}  // namespace

float SignedArea(std::span<const Vector2> ring) {
  float twice = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const Vector2 a = ring[i], b = ring[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weld) {
  std::vector<Vector2> ps;
  for (Vector2 p : points) {
    const bool near =
        std::any_of(ps.begin(), ps.end(), [&](Vector2 q) { return (p - q).sqrMagnitude() < weld * weld; });
    if (!near) ps.push_back(p);
  }
  if (ps.size() < 3) return {};
  std::sort(ps.begin(), ps.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vector2> hull(2 * ps.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < ps.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], ps[i]) <= 0) --k;
    hull[k++] = ps[i];
  }
  // `lower` keeps this upper chain from popping the finished lower one; the last point pushed
  // repeats hull[0], hence k - 1 below.
  for (std::size_t i = ps.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], ps[i]) <= 0) --k;
    hull[k++] = ps[i];
  }
  hull.resize(k - 1);
  return hull.size() >= 3 ? hull : std::vector<Vector2>{};
}

bool IsConvexRing(std::span<const Vector2> ring) {
  const std::size_t n = ring.size();
  if (n < 3) return false;
  int sign = 0;
  float turned = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = ring[i], b = ring[(i + 1) % n], c = ring[(i + 2) % n];
    const float cross = Cross(a, b, c);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
    turned += std::fabs(std::atan2(cross, Vector2::Dot(b - a, c - b)));
  }
  // A square turns four times by pi/2, 2 pi in all; a pentagram also turns one way but reaches 4
  // pi and fails.
  return sign != 0 && turned < 2.f * 3.14159265f + 1e-3f;
}

std::vector<std::array<Vector2, 3>> Triangulate(std::span<const Vector2> ring) {
  std::vector<Vector2> poly(ring.begin(), ring.end());
  if (poly.size() < 3 || SelfCrossing(poly)) return {};
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  std::vector<std::array<Vector2, 3>> out;
  while (poly.size() > 3) {
    const std::size_t n = poly.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const Vector2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      const float cross = Cross(a, b, c);
      if (cross < 0) continue;
      bool ear = true;
      for (std::size_t j = 0; j < n && ear; ++j)
        if (j != i && j != (i + n - 1) % n && j != (i + 1) % n && StrictlyInside(poly[j], a, b, c)) ear = false;
      if (!ear) continue;
      // A straight corner is dropped without a triangle.
      if (cross > 0) out.push_back({a, b, c});
      poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // No ear found: triangles already made are thrown away too.
    if (!clipped) return {};
  }
  if (Cross(poly[0], poly[1], poly[2]) > 0) out.push_back({poly[0], poly[1], poly[2]});
  return out;
}

}  // namespace engine::detail
