// CrossPromoAdsWindowFullScreen: the full-screen house-ad window. Each time it is enabled, in
// real time (so also at time scale 0): the background fades in to alpha 0.92 over 0.2 s, the
// promoted app's localized name is shown ("Can't localize AppName" when none fits), and the
// progress bar fills over 10 s for rewarded formats (5 s when the target store's
// BackFill_skippableReward is set) or 3 s for the others; then the bar fades in over 1 s and the
// close button grows in over 0.5 s with a back-out overshoot. Shown by
// tests/cross_promo_ads_view_test.cpp.
#pragma once

#include "ads/backfill/cross_promo_ads_window.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

class CrossPromoAdsWindowFullScreen final
    : public QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo::CrossPromoAdsWindow {
 public:
  using Localizator = QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo::CrossPromoLocalizator;

  static constexpr float REWARD_TIME = 10.f;           // seconds of the progress bar
  static constexpr float CHILDRENS_REWARD_TIME = 5.f;  // seconds, with BackFill_skippableReward
  static constexpr float INTERSTITIAL_TIME = 3.f;      // seconds

  // The back-out curve (overshoot 1.70158) at progress k in 0..1.
  static float BackOut(float k);
  // The progress bar's duration for this window's format and configuration.
  float ProgressTime() const;
  // The promoted app's name for the device language; false when none fits.
  bool LocalizedAppName(std::string& name) const;

  engine::Ref<engine::Image> _progressBar;  // filled image
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _appNameText;
  engine::Ref<engine::Image> _bgImage;
  Localizator _localizator;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Progress(float duration);
};
