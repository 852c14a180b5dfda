/*
 * Turns point lists and circles into Box2D shapes, refusing degenerate input. AddRing tries a
 * single polygon and falls back to triangles, passing either through AddConvex, whose hull step
 * welds near points and drops straight corners. Finished shapes wait in three vectors until All
 * lends them out.
 */
#include "engine/physics2d/detail/shape_list.h"

#include <cmath>

#include "engine/physics2d/detail/affine2d.h"
#include "engine/physics2d/detail/polygon_math.h"

namespace engine::detail {

namespace {
bool AllFinite(std::span<const Vector2> points) {
  for (Vector2 p : points)
    if (!IsFinite(p)) return false;
  return true;
}
}  // namespace

bool ShapeList::AddConvex(std::span<const Vector2> points) {
  if (!AllFinite(points)) return false;
  // Welding wider than Box2D's own keeps its hull identical to ours.
  const std::vector<Vector2> hull = ConvexHull(points, kMinShapeSize);
  if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return false;
  // A sliver can have three distinct corners and still next to no area.
  if (SignedArea(hull) < kMinShapeSize * kMinShapeSize) return false;
  b2Vec2 vs[b2_maxPolygonVertices];
  for (std::size_t i = 0; i < hull.size(); ++i) vs[i] = ToB2(hull[i]);
  b2PolygonShape shape;
  shape.Set(vs, static_cast<int32>(hull.size()));
  polygons.push_back(shape);
  return true;
}

bool ShapeList::AddRing(std::span<const Vector2> ring) {
  if (!AllFinite(ring) || ring.size() < 3) return false;
  // A convex ring with too many corners is split too: under a limit of 8, 9 corners give up to 7
  // triangles.
  if (ring.size() <= b2_maxPolygonVertices && IsConvexRing(ring)) return AddConvex(ring);
  bool any = false;
  // AddConvex stands before `||`, so it still runs for the triangles after the first success.
  for (const auto& tri : Triangulate(ring)) any = AddConvex(tri) || any;
  return any;
}

bool ShapeList::AddCircle(Vector2 center, float radius) {
  if (!IsFinite(center) || !std::isfinite(radius) || radius < kMinShapeSize * 0.5f) return false;
  b2CircleShape shape;
  shape.m_p = ToB2(center);
  shape.m_radius = radius;
  circles.push_back(shape);
  return true;
}

bool ShapeList::AddChain(std::span<const Vector2> points) {
  if (!AllFinite(points)) return false;
  bool any = false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Leaves a gap: the neighbouring segments are not joined.
    if ((points[i] - points[i - 1]).sqrMagnitude() < kMinShapeSize * kMinShapeSize) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(points[i - 1]), ToB2(points[i]));
    edges.push_back(shape);
    any = true;
  }
  return any;
}

// The pointers reach into the vectors, so they hold until the next Add or the end of the list.
std::vector<const b2Shape*> ShapeList::All() const {
  std::vector<const b2Shape*> out;
  for (const auto& s : polygons) out.push_back(&s);
  for (const auto& s : circles) out.push_back(&s);
  for (const auto& s : edges) out.push_back(&s);
  return out;
}

}  // namespace engine::detail
