// IAdsService: the app-wide ad service contract (the ads module implements it; the composition
// root and the quest root reach it here): three parameterless events (handlers are added and
// removed on the returned events), Init with the formats to serve, the show requests with their
// callbacks, banners, pause tokens (suspenders compared by address) and readiness queries.
// Main thread. Shown by ads/mediation/tests/ads_service_test.cpp.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/multicast.h"
#include "engine/math/vector2.h"
#include "services/ads/ads_type.h"

namespace Quor_common::AdsService {

class IAdsService {
 public:
  virtual ~IAdsService() = default;

  virtual engine::Multicast<>& OnBannerStateUpdated() = 0;
  virtual engine::Multicast<>& OnAdsShow() = 0;
  virtual engine::Multicast<>& OnAdsEnd() = 0;

  virtual void Init(const std::vector<AdsType>& adsTypes) = 0;
  // The callback gets true when the reward was earned; false at once when nothing can be shown.
  virtual void ShowReward(std::function<void(bool)> callback) = 0;
  virtual void ShowRewardedInterstitial(std::function<void(bool)> callback) = 0;
  virtual void ShowInterstitial(std::function<void()> callback) = 0;
  virtual bool IsInterstitialOnCooldown() const = 0;
  virtual void ShowBanners() = 0;
  virtual void HideBanners() = 0;
  virtual bool IsBannerShowed() const = 0;
  virtual bool IsBannerPaused() const = 0;
  virtual engine::Vector2 GetBannerSize() = 0;
  virtual void Pause(AdsType type, const void* suspender) = 0;
  virtual void Resume(AdsType type, const void* suspender) = 0;
  virtual bool SupportedInThisPlatform() const = 0;
  virtual bool SupportedInThisPlatform(AdsType type) const = 0;
  virtual bool IsReadyForShow(AdsType type) const = 0;
  virtual bool IsReadyForShow_RealAd(AdsType type) const = 0;
  virtual bool IsAnyFullscreenAdsShowing() const = 0;
};

}  // namespace Quor_common::AdsService
