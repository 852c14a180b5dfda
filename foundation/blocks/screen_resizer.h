// ScreenResizer: at creation scales its object by the main camera's aspect ratio band and
// writes the active scene's name as the continue point "SavedScene". Without a main camera it
// logs an error and only writes the continue point. Shown by tests/screen_resizer_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

class ScreenResizer : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> mainCamera;  // the main camera, taken at creation

  // The local scale factor (x and y) for an aspect ratio of width / height.
  static float ScaleFor(float aspect);

 protected:
  void Awake() override;
};
