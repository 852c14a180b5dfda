/*
 * Turns a list of points into screen-space quads. WorldPoints builds the path for both bounds()
 * and AppendDrawItems, applying the object's transform and the closing point, so culling and
 * drawing work from the same line. Drawing first projects the points and measures their running
 * length, then emits a quad per segment.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera_projection.h"
#include "engine/render/draw_list.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (!ENGINE_ASSERT(count >= 0, "LineRenderer::SetPositionCount: negative count")) return;
  positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (!ENGINE_ASSERT(index >= 0 && index < positionCount(), "LineRenderer::SetPosition: index outside the line"))
    return;
  positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (!ENGINE_ASSERT(index >= 0 && index < positionCount(), "LineRenderer::GetPosition: index outside the line"))
    return {};
  return positions[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> points = positions;
  if (!useWorldSpace)
    for (Vector3& p : points) p = transform().TransformPoint(p);
  // Two points are not closed, since the extra segment would only retrace the first.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return {transform().position(), {}};
  Bounds b{points.front(), {}};
  for (const Vector3& p : points) b.Encapsulate(p);
  // The wider end pads the whole box, so widths 1 and 3 add 1.5 on each side.
  const float half = std::max(startWidth, endWidth) * 0.5f;
  b.extents = b.extents + Vector3{half, half, 0};
  return b;
}

void LineRenderer::AppendDrawItems(const CameraProjection& view, DrawList& list) {
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  std::vector<Vector2> screen;
  std::vector<float> along{0.f};  // screen length up to each point
  for (const Vector3& p : points) {
    screen.push_back(view.WorldToScreen(p));
    if (screen.size() > 1) along.push_back(along.back() + (screen.back() - screen[screen.size() - 2]).magnitude());
  }
  const float total = along.back();
  // Points that all project to the same spot leave no length to divide by below.
  if (total <= 0) return;
  // Half the width in pixels: widths 1 and 3 at t 0.5 with 100 pixels per unit give 2 * 0.5 * 100
  // = 100.
  auto widthAt = [&](float t) { return (startWidth + (endWidth - startWidth) * t) * 0.5f * view.pixelsPerUnit; };
  for (std::size_t i = 0; i + 1 < screen.size(); ++i) {
    const Vector2 a = screen[i], b = screen[i + 1];
    const Vector2 d = (b - a).normalized();
    if (d.sqrMagnitude() == 0) continue;
    const Vector2 n = Vector2::Perpendicular(d);
    // With points at 0, 30 and 100 pixels, the second segment runs from 0.3 to 1 and takes the
    // colour at 0.65.
    const float t0 = along[i] / total, t1 = along[i + 1] / total;
    const Vector2 n0 = n * widthAt(t0), n1 = n * widthAt(t1);
    DrawItem item;
    item.corners = {a - n0, b - n1, b + n1, a + n0};
    item.color = Color::LerpUnclamped(startColor, endColor, (t0 + t1) * 0.5f);
    list.Add(std::move(item));
  }
}

}  // namespace engine
