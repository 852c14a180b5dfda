// CrossPromoAdsBannerSize: tells the house-ad view how tall its banner is in screen pixels: the
// designed height in canvas units times canvas2pixels of the canvas above it (which must have a
// scaler). Shown by tests/ui_save_area_anchor_test.cpp.
#pragma once

#include "ads/units/canvas_info.h"
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

class CrossPromoAdsBannerSize : public engine::Behaviour {
 public:
  // y: the banner height in screen pixels; x is not read.
  engine::Vector2 GetBannerSize();

  float _bannerHeight = 0.f;  // canvas units
  CanvasInfo _canvasInfo;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
