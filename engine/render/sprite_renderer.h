// SpriteRenderer: draws a sprite in the object's local x-y plane, sized by its pixels per unit
// and placed by its pivot, tinted by colour, mirrored about the object's origin by flipX and
// flipY, and optionally shown only inside or outside the frame's sprite masks.
// Shown by tests/render_frame_test.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // none: draws nothing
  Color color = Color::white();    // tint
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // The sprite's size in world units (before the transform); zero without a sprite.
  Vector2 size() const;
  Bounds bounds() const override;
  void AppendDrawItems(const CameraProjection& view, DrawList& list) override;

 private:
  // World corners, kept from the pass's bounds() for its draw item while the world pose, the
  // sprite and the flips are the same.
  struct KeptCorners {
    std::uint64_t stamp = 0;
    const Sprite* sprite = nullptr;
    std::weak_ptr<Sprite> alive;  // the address names the same sprite while this lives
    bool flipX = false, flipY = false;
    std::array<Vector3, 4> corners{};
  };
  const std::array<Vector3, 4>& Corners() const;
  mutable KeptCorners kept_;
};

}  // namespace engine
