/*
 * Turns a pointer position into collider hits: projects it through the main camera, asks the
 * physics system for overlaps at that point, appends one hit per collider and sorts them. Hits go
 * at the end of the caller's vector, so several raycasters can fill the same one. Enabling stores
 * the registry it joined, and disabling leaves that same one, whichever is current by then.
 */
#include "engine/input/physics2d_raycaster.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/raycaster_registry.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"

namespace engine {

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = Camera::main();
  if (!camera || !Physics2DSystem::current() || !camera->pixelRect().Contains(eventData.position)) return;
  const float cameraZ = camera->transform().position().z;
  const Vector3 world = camera->ScreenToWorldPoint(Vector3(eventData.position));
  // A layer has to be in both masks: eventMask 5 with cullingMask 4 leaves 4, the layer of bit 2.
  const int mask = eventMask.value & camera->cullingMask;
  const std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll(world, mask, cameraZ);

  // Marks where this call's hits begin, so the sort below leaves earlier entries in place.
  const std::size_t first = results.size();
  const int defaultLayer = SortingLayer::GetLayerValueFromID(0);
  for (Collider2D* collider : colliders) {
    GameObject& object = collider->gameObject();
    const Renderer* renderer = object.GetComponent<Renderer>();
    const float z = object.transform().position().z;
    RaycastResult hit;
    hit.gameObject = &object;
    hit.module = this;
    // Signed along z: a camera at -10 and an object at 0 give 10.
    hit.distance = z - cameraZ;
    hit.sortingLayer = renderer ? renderer->sortingLayerValue() : defaultLayer;
    hit.sortingOrder = renderer ? renderer->sortingOrder : 0;
    hit.worldPosition = {world.x, world.y, z};
    hit.worldNormal = {0, 0, -1};
    hit.screenPosition = eventData.position;
    results.push_back(hit);
  }
  // Stable, so hits equal in all three keys keep the order of the overlap query.
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                     return a.distance < b.distance;
                   });
}

void Physics2DRaycaster::OnEnable() {
  registry_ = &Current<RaycasterRegistry>();
  registry_->Add(this);
}

void Physics2DRaycaster::OnDisable() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
}

}  // namespace engine
