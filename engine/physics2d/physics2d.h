// Physics2D: the static front of the current physics world. The 2D physics module builds on
// Box2D and the engine core only; game code includes these headers, never Box2D.
// Every query first syncs moved transforms and changed fields. Rules: rays report nearest first,
// one hit per collider; disabled colliders and inactive objects are never hit; triggers are hit
// unless queriesHitTriggers is off; a ray that starts inside a collider reports it at distance 0
// (point = origin) while queriesStartInColliders is on, and never when off; a zero direction
// reports the colliders that contain the origin, in OverlapPointAll order; layer masks have a
// bit per object layer and depths are the collider object's world z, both inclusive; NaN inputs
// give nothing. Overlap results come in increasing depth, then in the order colliders became live.
// Without an installed world queries assert and give nothing. Shown by raycast2d_test.cpp.
#pragma once

#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/fwd.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

struct Physics2D {
  static constexpr int AllLayers = -1;

  static Vector2 gravity();
  static void SetGravity(Vector2 value);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool value);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
  static void SyncTransforms();

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = AllLayers, float minDepth = Mathf::NegativeInfinity,
                              float maxDepth = Mathf::Infinity);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                              int layerMask = AllLayers, float minDepth = Mathf::NegativeInfinity,
                                              float maxDepth = Mathf::Infinity);
  // A ray from start to end; fractions are along the segment.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = AllLayers,
                               float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = AllLayers,
                                               float minDepth = Mathf::NegativeInfinity,
                                               float maxDepth = Mathf::Infinity);

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers, float minDepth = Mathf::NegativeInfinity,
                                  float maxDepth = Mathf::Infinity);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers,
                                                  float minDepth = Mathf::NegativeInfinity,
                                                  float maxDepth = Mathf::Infinity);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers,
                                   float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers,
                                                   float minDepth = Mathf::NegativeInfinity,
                                                   float maxDepth = Mathf::Infinity);
  // A box of `size` turned by `angle` degrees around `point`.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = AllLayers,
                                float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask = AllLayers,
                                                float minDepth = Mathf::NegativeInfinity,
                                                float maxDepth = Mathf::Infinity);
};

}  // namespace engine
