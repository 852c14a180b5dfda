// The 2D queries on a synced World2D: point, shape and ray tests with the layer, depth and
// trigger filter, each collider reported once. Point and shape results come in increasing
// depth (world z), then registration order; ray results nearest first. Shown by raycast2d_test.cpp
// and overlap2d_test.cpp.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics2d/raycast_hit2d.h"

namespace engine::detail {

class World2D;

struct QueryRules {
  QueryFilter2D filter;
  bool hitTriggers = true;
  bool startInColliders = true;
};

std::vector<Collider2D*> OverlapPoint(World2D& world, Vector2 point, const QueryRules& rules);
// Colliders whose shapes overlap `shape` placed at `xf`.
std::vector<Collider2D*> OverlapShape(World2D& world, const b2Shape& shape, const b2Transform& xf,
                                      const QueryRules& rules);
// Every hit (or only the nearest) along the ray; a zero direction reports the colliders that
// contain the origin, in OverlapPoint order.
std::vector<RaycastHit2D> Raycast(World2D& world, Vector2 origin, Vector2 direction, float distance,
                                  const QueryRules& rules, bool all);

}  // namespace engine::detail
