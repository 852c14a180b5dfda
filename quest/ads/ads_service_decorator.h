// AdsServiceDecorator: the game's wrapper around the app's ad service, kept by the quest root.
// Every operation forwards to the wrapped service except the OnAdsShow / OnAdsEnd events, which
// the wrapper keeps apart and never raises; ShowInterstitialWithLoading shows nothing and
// completes at once. It sits with the quest so that the quest root and its click triggers
// reach it. Main thread. Shown by tests/ads_service_decorator_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/ads/i_ads_service.h"

class AdsServiceDecorator final : public Quor_common::AdsService::IAdsService {
 public:
  using AdsType = Quor_common::AdsService::AdsType;

  explicit AdsServiceDecorator(std::shared_ptr<Quor_common::AdsService::IAdsService> adsService);

  engine::Multicast<>& OnBannerStateUpdated() override { return adsService_->OnBannerStateUpdated(); }
  engine::Multicast<>& OnAdsShow() override { return onAdsShow_; }
  engine::Multicast<>& OnAdsEnd() override { return onAdsEnd_; }
  void Init(const std::vector<AdsType>& adsTypes) override { adsService_->Init(adsTypes); }
  void ShowReward(std::function<void(bool)> callback) override { adsService_->ShowReward(std::move(callback)); }
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override {
    adsService_->ShowRewardedInterstitial(std::move(callback));
  }
  void ShowInterstitial(std::function<void()> callback) override { adsService_->ShowInterstitial(std::move(callback)); }
  bool IsInterstitialOnCooldown() const override { return adsService_->IsInterstitialOnCooldown(); }
  void ShowBanners() override { adsService_->ShowBanners(); }
  void HideBanners() override { adsService_->HideBanners(); }
  bool IsBannerShowed() const override { return adsService_->IsBannerShowed(); }
  bool IsBannerPaused() const override { return adsService_->IsBannerPaused(); }
  engine::Vector2 GetBannerSize() override { return adsService_->GetBannerSize(); }
  void Pause(AdsType type, const void* suspender) override { adsService_->Pause(type, suspender); }
  void Resume(AdsType type, const void* suspender) override { adsService_->Resume(type, suspender); }
  bool SupportedInThisPlatform() const override { return adsService_->SupportedInThisPlatform(); }
  bool SupportedInThisPlatform(AdsType type) const override { return adsService_->SupportedInThisPlatform(type); }
  bool IsReadyForShow(AdsType type) const override { return adsService_->IsReadyForShow(type); }
  bool IsReadyForShow_RealAd(AdsType type) const override { return adsService_->IsReadyForShow_RealAd(type); }
  // True while a full-screen or app-open advert runs.
  bool IsAnyFullscreenAdsShowing() const override { return adsService_->IsAnyFullscreenAdsShowing(); }

  // Logs "ShowInterstitialSometimes: ShowSometimes" (and the skip line while the interstitial
  // cools down), then calls onComplete (when set) before returning.
  void ShowInterstitialWithLoading(const std::function<void()>& onComplete);

 private:
  std::shared_ptr<Quor_common::AdsService::IAdsService> adsService_;
  engine::Multicast<> onAdsShow_;
  engine::Multicast<> onAdsEnd_;
};
