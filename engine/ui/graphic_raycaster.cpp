/*
 * Answers pointer raycasts for the canvas on the same object. While enabled it is listed in the
 * raycaster registry; a raycast refreshes the canvas, walks its graphics, filters them and appends
 * the hits.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/raycaster_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

void GraphicRaycaster::OnEnable() {
  // The registry is remembered so that OnDisable removes this from the one it was added to, even
  // if the current one has changed.
  registry_ = &Current<RaycasterRegistry>();
  registry_->Add(this);
}

void GraphicRaycaster::OnDisable() {
  if (registry_) registry_->Remove(this);
  registry_ = nullptr;
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

int GraphicRaycaster::priority() const {
  const Canvas* c = canvas();
  // Clamping keeps a canvas within its band: an order of 40000 counts as 32767 and gives 1081343.
  return kPriority + std::clamp(c ? c->renderOrder() : 0, -32768, 32767);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
  c->Refresh();
  const Vector2 point = eventData.position;
  std::vector<RaycastResult> hits;
  int depth = 0;
  detail::WalkCanvas(*c, walkCache_, [&](const detail::GraphicVisit& v) {
    // Counted before the filters, so depth is the place in the whole walk, not among the hits.
    const int d = depth++;
    Graphic& g = v.graphic;
    if (!g.raycastTarget || !v.blocksRaycasts) return;
    if (v.clip && !v.clip->Contains(point)) return;
    if (!g.Raycast(point)) return;
    RaycastResult hit;
    hit.gameObject = &g.gameObject();
    hit.module = this;
    hit.sortingOrder = c->renderOrder();
    hit.depth = d;
    hit.worldPosition = Vector3{point.x, point.y, g.transform().position().z};
    hit.worldNormal = Vector3{0, 0, -1};
    hit.screenPosition = point;
    hits.push_back(hit);
  });
  // The walk runs in drawing order, so the hits are appended in reverse, after results from other
  // raycasters.
  results.insert(results.end(), hits.rbegin(), hits.rend());
}

}  // namespace engine
