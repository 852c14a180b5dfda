// WorldCameraAnchor: keeps its object at one of nine anchor points of an orthographic camera's
// view, rebuilt whenever the screen's aspect or the anchor changes. Shown by
// tests/visual_components_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace Quor_common::General::Scripts {

enum class AnchorId {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class WorldCameraAnchor : public engine::Behaviour {
 public:
  AnchorId _anchorId = AnchorId::TopLeft;
  engine::Ref<engine::Camera> _camera;  // orthographic
  engine::Ref<engine::Transform> _transform;  // own, taken at creation
  engine::Vector3 _newPosition;
  float _screenRatio = 0.f;
  float _lastScreenRatio = 15478.f;  // no screen has it: the first frame rebuilds
  AnchorId _lastAnchorId = AnchorId::TopLeft;

 protected:
  void Awake() override { _transform = &transform(); }
  void Update() override;

 private:
  void Rebuild();
};

}  // namespace Quor_common::General::Scripts
