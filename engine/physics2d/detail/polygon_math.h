// Plane polygon helpers for collider shapes: signed area, convex hull with welding, convexity,
// and ear-clipping triangulation of simple polygons. Pure functions on Vector2.
// Shown by collider2d_geometry_test.cpp.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector2.h"

namespace engine::detail {

// Positive for counter-clockwise rings.
float SignedArea(std::span<const Vector2> ring);

// Counter-clockwise hull without collinear points; points closer than `weld` count as one.
std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weld);

// A ring whose turns all go one way and that winds once (no reflex corner, no self-crossing).
bool IsConvexRing(std::span<const Vector2> ring);

// Triangles covering a simple ring of either winding, counter-clockwise each; empty when the
// ring crosses itself or is degenerate.
std::vector<std::array<Vector2, 3>> Triangulate(std::span<const Vector2> ring);

}  // namespace engine::detail
