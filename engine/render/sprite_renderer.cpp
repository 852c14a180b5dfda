/*
 * Builds one draw item from the sprite, the pose, the tint and the flips. Corners() does the
 * geometry and keeps the result, so that AppendDrawItems() can reuse what bounds() worked out.
 * Both test the sprite first, as Corners() needs one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace engine {

Vector2 SpriteRenderer::size() const { return sprite ? sprite->size() : Vector2::zero(); }

const std::array<Vector3, 4>& SpriteRenderer::Corners() const {
  const std::uint64_t stamp = transform().worldStamp();
  // A new sprite may reuse a freed one's address, so the pointer counts only while the weak
  // reference lives; a fresh kept_ misses for the same reason.
  if (kept_.stamp == stamp && kept_.sprite == sprite.get() && !kept_.alive.expired() && kept_.flipX == flipX &&
      kept_.flipY == flipY)
    return kept_.corners;
  const Vector2 s = size();
  const Vector2 min = -Vector2::Scale(sprite->pivot(), s);
  Rect local{min.x, min.y, s.x, s.y};
  // Mirrors about the origin, not the rect's centre: x from -0.25 to 0.75 becomes -0.75 to 0.25.
  if (flipX) local.x = -local.xMax();
  if (flipY) local.y = -local.yMax();
  std::array<Vector3, 4> c = WorldCorners(local);
  // Mirroring swaps the image's sides, so the corner roles swap with it.
  if (flipX) c = {c[1], c[0], c[3], c[2]};
  // With both flips the order ends as c[2], c[3], c[0], c[1], a half turn.
  if (flipY) c = {c[3], c[2], c[1], c[0]};
  if (kept_.sprite != sprite.get() || kept_.alive.expired()) {
    kept_.sprite = sprite.get();
    kept_.alive = sprite;
  }
  kept_.stamp = stamp;
  kept_.flipX = flipX;
  kept_.flipY = flipY;
  kept_.corners = c;
  return kept_.corners;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return {transform().worldFrame().origin, {}};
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
