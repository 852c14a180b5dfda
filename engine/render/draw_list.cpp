/*
 * Builds upright quads and resets the list between frames.
 */
#include "engine/render/draw_list.h"

namespace engine {

DrawItem DrawItem::Rectangle(Rect rect, Color color, std::shared_ptr<const Texture> texture) {
  DrawItem item;
  // Same corner order as the default uvs, so a texture stands upright.
  item.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                  Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}};
  item.color = color;
  item.texture = std::move(texture);
  return item;
}

void DrawList::Reset(int width, int height, Color clearColor) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  clearColor_ = clearColor;
  // Keeps the vector's capacity for the next frame's items.
  items_.clear();
}

}  // namespace engine
