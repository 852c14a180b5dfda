/*
 * Works out the visible width in pixels and divides it by the sprite's width to get one scale for
 * x and y.
 */
#include "foundation/visual/world_sprite_full_screen.h"

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace WebGL {

void WorldSpriteFullScreen::Update() {
  const int height = engine::Screen::height();
  _screenRatio = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.f;
  if (_spriteSize.x <= 0.f) {
    if (!warned_) engine::Debug::LogError("WorldSpriteFullScreen: " + ToString() + ": _spriteSize.x must be positive", this);
    warned_ = true;
    return;
  }
  // A 1080 × 1920 screen at the defaults shows 0.5625 * 6.5 * 2 * 100 = 731.25 pixels, so a
  // 1000-pixel sprite gets 0.73125.
  const float s = _screenRatio * _cameraSize * 2.f * _pixelsPerUnit / _spriteSize.x;
  _scale.x = s;
  _scale.y = s;
  if (engine::Transform* own = _transform.get()) own->SetLocalScale({s, s, _scale.z});
}

}  // namespace WebGL
