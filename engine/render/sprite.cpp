/*
 * Builds sprites from a texture region, replacing unusable arguments with defaults, and converts
 * that region to normalised texture coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  if (!ENGINE_ASSERT(texture, "Sprite::Create: no texture")) texture = Texture::Solid(1, 1, {});
  if (!ENGINE_ASSERT(pixelsPerUnit > 0, "Sprite::Create: pixelsPerUnit must be positive")) pixelsPerUnit = 100.f;
  // An empty rect means the whole texture. This follows the texture fallback because it reads the
  // size.
  if (rect.width <= 0 || rect.height <= 0)
    rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

std::array<Vector2, 4> Sprite::uvCorners() const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  // A texture without pixels gets the full 0 to 1 range, avoiding a division by zero.
  if (w <= 0 || h <= 0) return {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
  // On a 64-pixel-wide texture, a rect from x 16 to 32 gives u 0.25 to 0.5.
  const float u0 = rect_.xMin() / w, u1 = rect_.xMax() / w, v0 = rect_.yMin() / h, v1 = rect_.yMax() / h;
  return {Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}, Vector2{u0, v1}};
}

}  // namespace engine
