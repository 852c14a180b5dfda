/*
 * Turns the screen's safe area and the banner height from pixels into canvas units and applies
 * them to an element's rect transform. The anchor saves the designed y once in Awake and computes
 * every later position from it, so repeated updates do not add up. The anchor and the banner
 * correction share the same inset calculation, and both leave the element alone when no canvas
 * scaler is found.
 */
#include "ads/layout/ui_save_area_anchor.h"

#include <string>

#include <fmt/format.h>

#include "ads/layout/cross_promo_ads_banner_size.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/general/scene_injection.h"

namespace QuorSubmodules::QuorCommon::AdsService {

namespace {

const char* AlignName(Align align) {
  switch (align) {
    case Align::None: return "None";
    case Align::Top: return "Top";
    case Align::Bottom: return "Bottom";
    case Align::Full: return "Full";
    case Align::FullScreen: return "FullScreen";
  }
  // Reached only by a value outside the enum.
  return "";
}

}  // namespace

// The safe area is measured from the lower left corner, so top and right are what remains of the
// screen. With height 1920, y 60, height 1820 and 0.5 units per pixel, bottom is 30 and top is 20.
ScreenInsets ScreenInsets::Read(const CanvasInfo& canvas) {
  const float p = canvas.pixels2canvas();
  const engine::Rect safe = engine::Screen::safeArea();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  ScreenInsets insets;
  insets.bottom = safe.y * p;
  insets.top = (h - (safe.y + safe.height)) * p;
  insets.left = safe.x * p;
  insets.right = (w - (safe.x + safe.width)) * p;
  return insets;
}

void UiSaveAreaAnchor::Awake() {
  // A service already given through Construct is kept.
  if (!_adsService) General::Installers::InjectFromAppContainer(*this);
  _rt = &engine::GetOrAddRectTransform(gameObject());
  // Must be read before UpdatePosition overwrites the position.
  y = needToSaveY ? _rt->anchoredPosition.y : 0.f;
  _canvasInfo.Init(*this);
  UpdatePosition();
}

void UiSaveAreaAnchor::OnEnable() {
  if (_adsService) _adsService->OnBannerStateUpdated().Add(this, &UiSaveAreaAnchor::UpdatePosition);
  // Catches up with banner changes that came while the anchor was disabled and not listening.
  UpdatePosition();
}

void UiSaveAreaAnchor::OnDisable() {
  if (_adsService) _adsService->OnBannerStateUpdated().Remove(this, &UiSaveAreaAnchor::UpdatePosition);
}

void UiSaveAreaAnchor::UpdatePosition() {
  if (!_rt || !_canvasInfo.IsInited()) return;
  const ScreenInsets insets = ScreenInsets::Read(_canvasInfo);
  const float banner = _adsService ? _adsService->GetBannerSize().y * _canvasInfo.pixels2canvas() : 0.f;
  switch (_align) {
    case Align::Top:
      _rt->SetAnchoredPosition({0, y - banner - insets.top});
      break;
    case Align::Bottom:
      _rt->SetAnchoredPosition({0, y + insets.bottom});
      break;
    case Align::Full:
      // A negative upper offset moves the top edge down, into the element.
      _rt->SetOffsetMax({_rt->offsetMax().x, -(banner + insets.top)});
      _rt->SetOffsetMin({_rt->offsetMin().x, insets.bottom});
      break;
    case Align::FullScreen:
      _rt->SetOffsetMax({-insets.right, -(banner + insets.top)});
      _rt->SetOffsetMin({insets.left, insets.bottom});
      break;
    default:
      break;
  }
}

namespace Implementations::CrossPromo {

void CrossPromoAdsBannerCorrectToSaveArea::Start() {
  _rt = &engine::GetOrAddRectTransform(gameObject());
  if (!_canvasInfo.Init(*this)) return;
  const ScreenInsets insets = ScreenInsets::Read(_canvasInfo);
  switch (align) {
    case Align::Bottom:
      _rt->SetAnchoredPosition({0, insets.bottom});
      break;
    case Align::Top:
      _rt->SetAnchoredPosition({0, -insets.top});
      break;
    // None, Full and FullScreen all end here, leaving the element where it was.
    default:
      engine::Debug::LogError(ToString() + fmt::format(".align: Can't process value of allign '{}'!", AlignName(align)));
  }
}

engine::Vector2 CrossPromoAdsBannerSize::GetBannerSize() {
  if (!_canvasInfo.Init(*this)) return {0, 0};
  return {0, _bannerHeight * _canvasInfo.canvas2pixels()};
}

}  // namespace Implementations::CrossPromo

}  // namespace QuorSubmodules::QuorCommon::AdsService
