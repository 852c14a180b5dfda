// AdsServiceDecorator: the game's wrapper around the app's ad service. Every operation
// forwards to the wrapped service except the OnAdsShow / OnAdsEnd events, which the wrapper
// keeps apart and never raises; ShowInterstitialWithLoading shows nothing and completes at
// once. Main thread. Shown by tests/ads_service_decorator_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/ads/i_ads_service.h"

class AdsServiceDecorator final : public Quor_common::AdsService::IAdsService {
 public:
  explicit AdsServiceDecorator(std::shared_ptr<Quor_common::AdsService::IAdsService> adsService);

  engine::Multicast<>& OnBannerStateUpdated() override { return adsService_->OnBannerStateUpdated(); }
  engine::Multicast<>& OnAdsShow() override { return onAdsShow_; }
  engine::Multicast<>& OnAdsEnd() override { return onAdsEnd_; }
  void Init(const std::vector<Quor_common::AdsService::AdsType>& adsTypes) override { adsService_->Init(adsTypes); }
  // True while a full-screen or app-open advert runs.
  bool IsAnyFullscreenAdsShowing() const override { return adsService_->IsAnyFullscreenAdsShowing(); }

  // Logs "ShowInterstitialSometimes: ShowSometimes", then calls onComplete (when set) before
  // returning.
  void ShowInterstitialWithLoading(const std::function<void()>& onComplete);

 private:
  std::shared_ptr<Quor_common::AdsService::IAdsService> adsService_;
  engine::Multicast<> onAdsShow_;
  engine::Multicast<> onAdsEnd_;
};
