/*
 * Forwards static calls to the installed Physics2DSystem and holds no state besides a constant set
 * of default settings. Getters fall back to those defaults silently, while setters and queries
 * look the world up first and assert when there is none. Linecasts are expressed as raycasts and
 * single overlaps as the front of the full list, so the query rules stay in the system and an
 * assert names the underlying call.
 */
#include "engine/physics2d/physics2d.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics2d/physics2d_system.h"

namespace engine {

namespace {

// Asserts but still returns null, so callers must test the result before using it.
Physics2DSystem* PhysicsWorld(const char* call) {
  Physics2DSystem* world = Physics2DSystem::current();
  ENGINE_ASSERT(world, std::string("Physics2D::") + call + ": no physics world is installed");
  return world;
}

// The reference may point into the live world's settings, so callers copy the field out at once
// rather than keep it.
const Physics2DSettings& Settings() {
  static const Physics2DSettings defaults;
  Physics2DSystem* world = Physics2DSystem::current();
  return world ? world->settings : defaults;
}

// An empty list becomes a null pointer for colliders or a default RaycastHit2D for rays, which is
// how the single-result queries report a miss.
template <class T>
T First(std::vector<T> all) {
  return all.empty() ? T{} : all.front();
}

}  // namespace

Vector2 Physics2D::gravity() { return Settings().gravity; }
bool Physics2D::queriesStartInColliders() { return Settings().queriesStartInColliders; }
bool Physics2D::queriesHitTriggers() { return Settings().queriesHitTriggers; }

void Physics2D::SetGravity(Vector2 value) {
  // Tested before the world lookup, so a bad value is reported even without a world and the stored
  // gravity keeps its last value.
  if (!ENGINE_ASSERT(std::isfinite(value.x) && std::isfinite(value.y), "Physics2D::SetGravity: gravity is not finite"))
    return;
  if (Physics2DSystem* world = PhysicsWorld("SetGravity")) world->settings.gravity = value;
}

void Physics2D::SetQueriesStartInColliders(bool value) {
  if (Physics2DSystem* world = PhysicsWorld("SetQueriesStartInColliders")) world->settings.queriesStartInColliders = value;
}

void Physics2D::SetQueriesHitTriggers(bool value) {
  if (Physics2DSystem* world = PhysicsWorld("SetQueriesHitTriggers")) world->settings.queriesHitTriggers = value;
}

// Queries and the fixed step already sync by themselves; this is for bringing the world up to date
// at another moment.
void Physics2D::SyncTransforms() {
  if (Physics2DSystem* world = PhysicsWorld("SyncTransforms")) world->SyncTransforms();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                float minDepth, float maxDepth) {
  Physics2DSystem* world = PhysicsWorld("RaycastAll");
  // The braces fill the filter in the order mask, minimum depth, maximum depth; the final true
  // asks for all hits.
  return world ? world->Raycast(origin, direction, distance, {layerMask, minDepth, maxDepth}, true)
               : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
  Physics2DSystem* world = PhysicsWorld("Raycast");
  // The final false asks for a single result, which still arrives as a list for First to unwrap.
  return world ? First(world->Raycast(origin, direction, distance, {layerMask, minDepth, maxDepth}, false))
               : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask, float minDepth,
                                                 float maxDepth) {
  // From (0,0) to (3,4) this casts along (3,4) for a distance of 5. Equal end points give a zero
  // direction, so the result is the colliders containing that point.
  return RaycastAll(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, float minDepth, float maxDepth) {
  return Raycast(start, end - start, (end - start).magnitude(), layerMask, minDepth, maxDepth);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  Physics2DSystem* world = PhysicsWorld("OverlapPointAll");
  return world ? world->OverlapPoint(point, {layerMask, minDepth, maxDepth}) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
  // The full list is built and its front taken, so the winner has the lowest depth and, among
  // equals, became live first. This saves no work over OverlapPointAll.
  return First(OverlapPointAll(point, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, float minDepth,
                                                     float maxDepth) {
  Physics2DSystem* world = PhysicsWorld("OverlapCircleAll");
  return world ? world->OverlapCircle(point, radius, {layerMask, minDepth, maxDepth}) : std::vector<Collider2D*>{};
}

// A collider is picked by depth and age, not by how close it is to the circle's center.
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, float minDepth, float maxDepth) {
  return First(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask,
                                                  float minDepth, float maxDepth) {
  Physics2DSystem* world = PhysicsWorld("OverlapBoxAll");
  // The angle is passed on in degrees; the system converts it to radians.
  return world ? world->OverlapBox(point, size, angle, {layerMask, minDepth, maxDepth}) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask, float minDepth,
                                  float maxDepth) {
  return First(OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth));
}

}  // namespace engine
