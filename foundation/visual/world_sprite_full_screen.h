// WorldSpriteFullScreen: scales a world sprite every frame so that its width fills the visible
// width of an orthographic camera of size _cameraSize; the height scales alike. A sprite width
// of 0 or less is a data error, logged once, and leaves the scale alone.
// Shown by tests/visual_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace WebGL {

class WorldSpriteFullScreen : public engine::Behaviour {
 public:
  engine::Vector2 _spriteSize;   // pixels
  float _cameraSize = 6.5f;      // orthographic size, world units
  float _pixelsPerUnit = 100.f;
  float _screenRatio = 0.f;
  engine::Ref<engine::Transform> _transform;  // own, taken at creation
  engine::Vector3 _scale{1.f, 1.f, 1.f};

 protected:
  void Awake() override { _transform = &transform(); }
  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace WebGL
