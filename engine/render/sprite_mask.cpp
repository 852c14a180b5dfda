/*
 * Projects the sprite's rectangle into one item that writes the frame's mask, with both public
 * methods testing the sprite before Corners() reads it unchecked.
 */
#include "engine/render/sprite_mask.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace engine {

std::array<Vector3, 4> SpriteMask::Corners() const {
  const Vector2 s = sprite->size();
  // Puts the pivot at the object's origin: a 2 x 2 sprite with a centre pivot starts at (-1, -1).
  const Vector2 min = -Vector2::Scale(sprite->pivot(), s);
  return WorldCorners({min.x, min.y, s.x, s.y});
}

Bounds SpriteMask::bounds() const {
  if (!sprite) return {transform().position(), {}};
  return BoundsOf(Corners());
}

void SpriteMask::AppendDrawItems(const CameraProjection& view, DrawList& list) {
  if (!sprite) return;
  DrawItem item;
  item.corners = ToScreen(view, Corners());
  item.uvs = sprite->uvCorners();
  item.texture = sprite->texture();
  item.mask = MaskMode::WriteMask;
  item.alphaCutoff = alphaCutoff;
  list.Add(std::move(item));
}

}  // namespace engine
