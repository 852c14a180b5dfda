#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace engine {

Vector2 SpriteRenderer::size() const { return sprite ? sprite->size() : Vector2::zero(); }

std::array<Vector3, 4> SpriteRenderer::Corners() const {
  const Vector2 s = size();
  const Vector2 min = -Vector2::Scale(sprite->pivot(), s);
  Rect local{min.x, min.y, s.x, s.y};
  if (flipX) local.x = -local.xMax();
  if (flipY) local.y = -local.yMax();
  std::array<Vector3, 4> c = WorldCorners(local);
  // Mirroring swaps the image's sides, so the corner roles swap with it.
  if (flipX) c = {c[1], c[0], c[3], c[2]};
  if (flipY) c = {c[3], c[2], c[1], c[0]};
  return c;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().position(), {}};
  return BoundsOf(Corners());
}

void SpriteRenderer::AppendDrawItems(const CameraProjection& view, DrawList& list) {
  if (!sprite) return;
  DrawItem item;
  item.corners = ToScreen(view, Corners());
  item.uvs = sprite->uvCorners();
  item.color = color;
  item.texture = sprite->texture();
  if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) item.mask = MaskMode::VisibleInside;
  if (maskInteraction == SpriteMaskInteraction::VisibleOutsideMask) item.mask = MaskMode::VisibleOutside;
  list.Add(std::move(item));
}

}  // namespace engine
