// BackFillImplementation: the house-ad source, last in the ad service's list and in use from
// Init on; ready at once for every format given to Init, through the view's windows. App-open
// is answered at once with nothing shown. CrossPromoImplementation is the same over the same
// view with another identity, no log and no test that Init ran; no store builds it. Without a
// view the source is never ready. Main thread. Shown by tests/cross_promo_ads_view_test.cpp.
#pragma once

#include <vector>

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/core/i_ads_implementation.h"
#include "engine/core/ref.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::BackFill {

class BackFillImplementation : public IAdsImplementation {
 public:
  using View = CrossPromo::CrossPromoAdsView;

  explicit BackFillImplementation(engine::Ref<View> crossPromoAdsView) : _crossPromoAdsView(std::move(crossPromoAdsView)) {}

  std::string ImplId() const override { return "BackFill"; }
  std::string Description() const override { return ""; }
  std::string PriorityId() const override { return "backfill"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowReward(std::function<void(bool)> closeCallback) override;
  void ShowRewardedInterstitial(std::function<void(bool)> closeCallback) override;
  void ShowInterstitial(std::function<void()> closeCallback) override;
  void ShowAppOpen(std::function<void()> closeCallback) override {
    if (closeCallback) closeCallback();
  }
  void ShowBanner() override;
  void HideBanner() override;
  engine::Vector2 GetBannerSize() override;
  bool AppOpen_IsPaused() const override { return false; }
  void SetAppOpen_IsPaused(bool /*paused*/) override {}
  bool IsReadyForShow(AdsType adsType) const override;
  bool IsExecutionNow(AdsType type) const override;
  void Dispose() override {}

 protected:
  bool HasType(AdsType type) const;

  engine::Ref<View> _crossPromoAdsView;
  std::vector<AdsType> _initedAdsTypes;
  bool _inited = false;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::BackFill

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

class CrossPromoImplementation final : public BackFill::BackFillImplementation {
 public:
  using BackFillImplementation::BackFillImplementation;

  std::string ImplId() const override { return "CrossPromo"; }
  std::string Description() const override { return "Not supported"; }
  std::string PriorityId() const override { return "crosspromo"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  bool IsReadyForShow(AdsType adsType) const override { return _crossPromoAdsView && HasType(adsType); }
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
