// ShapeList: the Box2D shapes a collider wants, checked so that Box2D never sees a degenerate
// one (its asserts abort). Each Add returns false and adds nothing for bad input.
// Shown by collider2d_geometry_test.cpp.
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::detail {

// Smallest size a shape may have along any axis, in world units.
inline constexpr float kMinShapeSize = b2_linearSlop;

struct ShapeList {
  std::vector<b2PolygonShape> polygons;
  std::vector<b2CircleShape> circles;
  std::vector<b2EdgeShape> edges;

  // A convex polygon: the hull of the points, at most b2_maxPolygonVertices corners.
  bool AddConvex(std::span<const Vector2> points);
  // Any simple ring: one convex polygon when it fits, else its triangles.
  bool AddRing(std::span<const Vector2> ring);
  bool AddCircle(Vector2 center, float radius);
  // One two-sided edge per segment; too short segments are left out.
  bool AddChain(std::span<const Vector2> points);

  bool empty() const { return polygons.empty() && circles.empty() && edges.empty(); }
  // Every shape, for CreateFixture.
  std::vector<const b2Shape*> All() const;
};

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine::detail
