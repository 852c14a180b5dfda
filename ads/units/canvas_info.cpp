/*
 * Finds the canvas scaler above a component and derives the pixel ratios from its match mode. Init
 * has to succeed before either conversion, since both dereference the scaler unchecked. The screen
 * size and scaler fields are read on each call, so a resize or changed setting takes effect
 * without another Init.
 */
#include "ads/units/canvas_info.h"


#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace {

float ScalerRectHeight(const engine::CanvasScaler& scaler) {
  const engine::RectTransform* rt = engine::AsRectTransform(&scaler.gameObject().transform());
  return rt ? rt->rect().height : 0.f;
}

}  // namespace

bool CanvasInfo::Init(const engine::Component& component) {
  // A scaler already held is kept, even if another component is passed in.
  if (canScl) return true;
  canScl = component.GetComponentInParent<engine::CanvasScaler>(true);
  if (!canScl) engine::Debug::LogError(component.ToString() + "._canvasInfo: You must have CanvasScaler in up of hierarchy!");
  return static_cast<bool>(canScl);
}

float CanvasInfo::pixels2canvas() const {
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  const engine::CanvasScaler& s = *canScl;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  switch (s.screenMatchMode) {
    case Mode::MatchWidthOrHeight:
      // A weight picks one side and is not blended: at 0.5 or more, a reference height of 960 on a
      // 1920-pixel screen gives 960 / 1920 = 0.5.
      return s.matchWidthOrHeight >= 0.5f ? s.referenceResolution.y / h : s.referenceResolution.x / w;
    case Mode::Expand:
    case Mode::Shrink:
      // These modes use the canvas's actual height, as the reference resolution alone does not
      // determine it.
      return ScalerRectHeight(s) / h;
  }
  return 0.f;
}

float CanvasInfo::canvas2pixels() const {
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  const engine::CanvasScaler& s = *canScl;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  switch (s.screenMatchMode) {
    case Mode::MatchWidthOrHeight:
      if (s.matchWidthOrHeight == 0.f) return w / s.referenceResolution.x;
      if (s.matchWidthOrHeight == 1.f) return h / s.referenceResolution.y;
      if (!_weightReported)
        engine::Debug::LogError(s.ToString() + ".matchWidthOrHeight: Code an improved formule for CanvasInfo.canvas2pixels.");
      // Mutable, so this const method can limit the error to one per CanvasInfo.
      _weightReported = true;
      return s.matchWidthOrHeight >= 0.5f ? h / s.referenceResolution.y : w / s.referenceResolution.x;
    case Mode::Expand:
    case Mode::Shrink:
      return h / ScalerRectHeight(s);
  }
  return 0.f;
}
