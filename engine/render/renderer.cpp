/*
 * Resolves a renderer's layer name against the current sorting layer table on each call, and
 * carries local rects to world corners, bounds and screen points for derived renderers. The corner
 * order set in WorldCorners survives ToScreen, so an index names the same corner throughout.
 */
#include "engine/render/renderer.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera_projection.h"
#include "engine/render/sorting_layer.h"

namespace engine {

int Renderer::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }

void Renderer::SetSortingLayerID(int id) { sortingLayerName = SortingLayer::IDToName(id); }

int Renderer::sortingLayerValue() const {
  const SortingLayerTable& table = Current<SortingLayerTable>();
  // Remembering the last reported name keeps repeated calls from flooding the log; switching to a
  // different unknown name warns again.
  if (!table.Contains(sortingLayerName) && reportedLayer_ != sortingLayerName) {
    reportedLayer_ = sortingLayerName;
    Debug::LogWarning("RENDER: unknown sorting layer '" + sortingLayerName + "', drawn in Default", this);
  }
  return table.GetLayerValueFromID(table.NameToID(sortingLayerName));
}

std::array<Vector3, 4> Renderer::WorldCorners(Rect r) const {
  const Transform::WorldFrame& w = transform().worldFrame();
  const Vector3 o = w.origin, ax = w.right, ay = w.up;
  return {o + ax * r.xMin() + ay * r.yMin(), o + ax * r.xMax() + ay * r.yMin(), o + ax * r.xMax() + ay * r.yMax(),
          o + ax * r.xMin() + ay * r.yMax()};
}

Bounds Renderer::BoundsOf(const std::array<Vector3, 4>& c) {
  // Starts at a corner, since a box started at the origin would stretch to include it.
  Bounds b{c[0], {}};
  for (const Vector3& p : c) b.Encapsulate(p);
  return b;
}

std::array<Vector2, 4> Renderer::ToScreen(const CameraProjection& view, const std::array<Vector3, 4>& c) {
  return {view.WorldToScreen(c[0]), view.WorldToScreen(c[1]), view.WorldToScreen(c[2]), view.WorldToScreen(c[3])};
}

}  // namespace engine
