// CanvasScaler: the scale factor of the root canvas on its object: a constant factor; the screen's
// width and height ratios to a reference resolution blended in log space by matchWidthOrHeight
// (0 width, 1 height), or the smaller (expand) or larger (shrink) ratio; or one physical unit per
// canvas unit at the screen's dpi. Shown by tests/canvas_scaler_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;                  // constant pixel size: pixels per unit
  Vector2 referenceResolution{800, 600};    // canvas units the screen is designed for
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;           // 0..1: 0 follows the width, 1 the height
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.f;           // dots per inch when the screen reports none

  // The factor for a screen of `screen` pixels at `dpi`.
  float ScaleFor(Vector2 screen, float dpi) const;

 private:
  mutable bool reportedResolution_ = false;  // a non-positive reference resolution was logged
};

}  // namespace engine
