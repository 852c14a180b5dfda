/*
 * Finds points on a box collider's faces, measures the box in world space and tests whether a
 * point lies in it. Edges are worked out in the box's local space and then carried through its
 * transform, so scale and rotation count. The point test goes the other way and brings the world
 * point into local space.
 */
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics2d/box_collider.h"
#include "foundation/utils/plon_utils.h"

namespace {

// The sign of direction picks the side and its length is ignored: centre 1, size 2 and direction
// 0.3 give 2.
float EdgeOf(float center, float size, float direction) {
  if (direction > 0) return center + size / 2;
  if (direction < 0) return center - size / 2;
  return center;
}

}  // namespace

engine::Vector3 PlonUtils::GetBoxEdge(const engine::BoxCollider& box, engine::Vector3 edgeDir) {
  return {EdgeOf(box.center.x, box.size.x, edgeDir.x), EdgeOf(box.center.y, box.size.y, edgeDir.y),
          EdgeOf(box.center.z, box.size.z, edgeDir.z)};
}

engine::Vector3 PlonUtils::GetBoxEdge_inWorld(const engine::BoxCollider& box, engine::Vector3 edgeDir) {
  return box.transform().TransformPoint(GetBoxEdge(box, edgeDir));
}

engine::Vector3 PlonUtils::GetBoxSize_inWorld(const engine::BoxCollider& box) {
  // Measured between opposite face centres after the transform, so a local width of 2 scaled by 2
  // gives 4.
  auto across = [&box](engine::Vector3 face) {
    return engine::Vector3::Distance(GetBoxEdge_inWorld(box, face), GetBoxEdge_inWorld(box, face * -1.f));
  };
  return {across(engine::Vector3::right()), across(engine::Vector3::up()), across(engine::Vector3::forward())};
}

engine::Vector3 PlonUtils::WorldToBoxPoint(engine::Vector3 point, const engine::BoxCollider& box) {
  // The centre is a local offset, so it comes off after the inverse transform.
  return box.transform().InverseTransformPoint(point) - box.center;
}

bool PlonUtils::PointInsideBox(engine::Vector3 point, const engine::BoxCollider& box) {
  const engine::Vector3 local = WorldToBoxPoint(point, box);
  auto within = [](float v, float size) { return -size / 2 <= v && v <= size / 2; };
  return within(local.x, box.size.x) && within(local.y, box.size.y) && within(local.z, box.size.z);
}
