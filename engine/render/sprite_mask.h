// SpriteMask: marks the frame's mask where its sprite's alpha passes alphaCutoff; sprite
// renderers asking for it are then drawn only inside (or only outside) the union of every
// active mask of the frame. Draws nothing itself. Shown by tests/render_frame_test.cpp.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;  // none: masks nothing
  float alphaCutoff = 0.2f;        // 0..1

  Bounds bounds() const override;
  void AppendDrawItems(const CameraProjection& view, DrawList& list) override;

 private:
  std::array<Vector3, 4> Corners() const;
};

}  // namespace engine
