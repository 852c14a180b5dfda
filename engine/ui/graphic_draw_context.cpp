/*
 * Turns one quad in local units into a DrawItem, applying the group alpha and the clip rect held
 * by the context, and adds it to the draw list.
 */
#include "engine/ui/graphic_draw_context.h"

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GraphicDrawContext::AddQuad(const RectTransform& rect, const std::array<Vector2, 4>& corners,
                                 const std::array<Vector2, 4>& uvs, Color color,
                                 std::shared_ptr<const Texture> texture) {
  color.a *= alpha_;
  // Fully transparent quads add no item.
  if (color.a <= 0) return;
  DrawItem item;
  for (std::size_t i = 0; i < 4; ++i) {
    // Corners are transformed one by one, so rotation and scale carry over; z is dropped
    // afterwards.
    const Vector3 world = rect.TransformPoint(Vector3{corners[i].x, corners[i].y, 0});
    item.corners[i] = Vector2{world.x, world.y};
  }
  item.uvs = uvs;
  item.color = color;
  item.texture = std::move(texture);
  item.clip = clip_;
  list_.Add(std::move(item));
}

}  // namespace engine
