// UiSaveAreaAnchor and CrossPromoAdsBannerCorrectToSaveArea: keep interface elements clear of
// the screen's unsafe margins and of the ad banner. The anchor moves (Top, Bottom) or stretches
// (Full, FullScreen) its element by the safe-area insets and the banner height, in canvas units,
// at creation, when enabled and on every OnBannerStateUpdated while enabled; Top and Bottom set
// x to 0. The banner correction places a house-ad banner inside the safe area once, at Start.
// Both need a canvas scaler above them; the anchor takes the ad service from the container
// before its creation step. Shown by tests/ui_save_area_anchor_test.cpp.
#pragma once

#include <memory>

#include "ads/units/canvas_info.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/i_ads_service.h"

namespace QuorSubmodules::QuorCommon::AdsService {

enum class Align { None = 0, Top = 1, Bottom = 2, Full = 3, FullScreen = 4 };

// Safe-area insets and the banner height, in canvas units.
struct ScreenInsets {
  float top = 0, bottom = 0, left = 0, right = 0;
  static ScreenInsets Read(const CanvasInfo& canvas);
};

class UiSaveAreaAnchor : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Quor_common::AdsService::IAdsService> adsService) { _adsService = std::move(adsService); }
  void UpdatePosition();

  Align _align = Align::Top;
  bool needToSaveY = true;  // measure from the element's designed y, else from 0
  CanvasInfo _canvasInfo;
  std::shared_ptr<Quor_common::AdsService::IAdsService> _adsService;
  engine::RectTransform* _rt = nullptr;  // the element's own
  float y = 0.f;  // canvas units

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

namespace Implementations::CrossPromo {

class CrossPromoAdsBannerCorrectToSaveArea : public engine::Behaviour {
 public:
  Align align = Align::None;
  CanvasInfo _canvasInfo;
  engine::RectTransform* _rt = nullptr;  // the element's own

 protected:
  void Start() override;
};

}  // namespace Implementations::CrossPromo

}  // namespace QuorSubmodules::QuorCommon::AdsService
