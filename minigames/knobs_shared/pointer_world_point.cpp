/*
 * Takes x and y from the first usable source and always puts the caller's z in place of the
 * source's own depth.
 */
#include "minigames/knobs_shared/pointer_world_point.h"

#include "engine/render/camera.h"

engine::Vector3 PointerWorldPoint(const engine::PointerEventData& eventData, float z) {
  if (eventData.pointerCurrentRaycast.isValid()) {
    const engine::Vector3 hit = eventData.pointerCurrentRaycast.worldPosition;
    return {hit.x, hit.y, z};
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(eventData.position));
    return {p.x, p.y, z};
  }
  // Reached only without a main camera.
  const engine::Vector3 hit = eventData.pointerCurrentRaycast.worldPosition;
  return {hit.x, hit.y, z};
}
