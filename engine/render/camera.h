// Camera: an orthographic view looking down +z from its position, turned by its rotation (scale
// ignored); orthographicSize is half the view height in world units, the width follows the
// pixel rect (viewport rect times screen size). Camera::main() is the first enabled camera on an
// object tagged "MainCamera"; only it draws the world. Shown by tests/camera_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_projection.h"

namespace engine {

class Camera : public Behaviour {
 public:
  float orthographicSize = 5.f;            // world units, half the view height
  Color backgroundColor = Color::black();  // the frame's clear colour
  float depth = 0;                         // order among cameras (lower first)
  int cullingMask = -1;                    // object layers drawn, one bit per layer
  Rect rect{0, 0, 1, 1};                   // viewport, fractions of the screen

  static Camera* main();

  Rect pixelRect() const;  // screen pixels
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height; 1 without pixels
  CameraProjection projection() const;

  // z of a screen or viewport point is the distance from the camera along its forward.
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return projection().ScreenToWorld(screen); }
  Vector3 WorldToScreenPoint(Vector3 world) const { return projection().WorldToScreen(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return projection().ViewportToWorld(viewport); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return projection().WorldToViewport(world); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return projection().ScreenToViewport(screen); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return projection().ViewportToScreen(viewport); }
};

}  // namespace engine
