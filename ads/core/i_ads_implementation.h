// IAdsImplementation: one ad source (a network adapter or the house-ad back-fill) as the ad
// service drives it. A source ready for a format calls a present callback once, on the main
// thread; one that is not ready may do nothing, so the service asks IsReadyForShow before every
// show. Callbacks may be absent. Shown by ../mediation/tests/ads_service_test.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "services/ads/ads_type.h"

class IAdsImplementation {
 public:
  using AdsType = Quor_common::AdsService::AdsType;

  virtual ~IAdsImplementation() = default;
  virtual std::string ImplId() const = 0;       // display id ("Admob", "BackFill")
  virtual std::string Description() const = 0;  // label for the developer panels
  virtual std::string PriorityId() const = 0;   // name in the downloaded priority list
  virtual void Init(const std::vector<AdsType>& adsTypes) = 0;
  virtual void ShowReward(std::function<void(bool)> closeCallback) = 0;
  virtual void ShowRewardedInterstitial(std::function<void(bool)> closeCallback) = 0;
  virtual void ShowInterstitial(std::function<void()> closeCallback) = 0;
  virtual void ShowAppOpen(std::function<void()> closeCallback) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual engine::Vector2 GetBannerSize() = 0;  // screen pixels; y is the height
  virtual bool AppOpen_IsPaused() const = 0;
  virtual void SetAppOpen_IsPaused(bool paused) = 0;
  virtual bool IsReadyForShow(AdsType type) const = 0;
  virtual bool IsExecutionNow(AdsType type) const = 0;
  virtual void Dispose() = 0;
};
