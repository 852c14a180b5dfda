/*
 * Turns the screen's size and dpi into pixels per canvas unit, in one of three modes. Canvas asks
 * for the factor each time it fits an enabled root canvas. A reference resolution or screen size
 * that is not positive gives 1 when scaling with the screen.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

float UnitsPerInch(CanvasScaler::Unit unit) {
  switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54f;
    case CanvasScaler::Unit::Millimeters: return 25.4f;
    case CanvasScaler::Unit::Inches: return 1.f;
    case CanvasScaler::Unit::Points: return 72.f;
    case CanvasScaler::Unit::Picas: return 6.f;
  }
  return 72.f;
}

}  // namespace

float CanvasScaler::ScaleFor(Vector2 screen, float dpi) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor;
    // With points at 96 dpi, one unit is 96 / 72, about 1.33 pixels.
    case ScaleMode::ConstantPhysicalSize: return (dpi > 0 ? dpi : fallbackScreenDPI) / UnitsPerInch(physicalUnit);
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // The negated test also catches NaN in either component.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) {
    // Set by code (scene data refuses it): said once, not every frame.
    if (!reportedResolution_)
      ENGINE_ASSERT(false, "CanvasScaler: the reference resolution must be positive");
    reportedResolution_ = true;
    return 1.f;
  }
  // A zero size would make log2 minus infinity and leave no usable factor.
  if (screen.x <= 0 || screen.y <= 0) return 1.f;
  const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(w, h);
    case ScreenMatchMode::Shrink: return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // In log space doubling and halving cancel out: ratios 2 and 0.5 at a match of 0.5 give 1, where
  // a plain average would give 1.25.
  const float blended = Mathf::Lerp(std::log2(w), std::log2(h), matchWidthOrHeight);
  return std::exp2(blended);
}

}  // namespace engine
