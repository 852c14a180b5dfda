#include "ads/units/canvas_info.h"

#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace {

float ScalerRectHeight(const engine::CanvasScaler& scaler) {
  const engine::RectTransform* rt = engine::AsRectTransform(&scaler.gameObject().transform());
  return rt ? rt->rect().height : 0.f;
}

}  // namespace

void CanvasInfo::Init(const engine::Component& component) {
  if (canScl) return;
  canScl = component.GetComponentInParent<engine::CanvasScaler>(true);
  if (!canScl) throw std::runtime_error("You must have CanvasScaler in up of hierarchy!");
}

float CanvasInfo::pixels2canvas() const {
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  const engine::CanvasScaler& s = *canScl;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  switch (s.screenMatchMode) {
    case Mode::MatchWidthOrHeight:
      return s.matchWidthOrHeight >= 0.5f ? s.referenceResolution.y / h : s.referenceResolution.x / w;
    case Mode::Expand:
    case Mode::Shrink:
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
      throw std::runtime_error("Code an improved formule for CanvasInfo.canvas2pixels.");
    case Mode::Expand:
    case Mode::Shrink:
      return h / ScalerRectHeight(s);
  }
  return 0.f;
}
