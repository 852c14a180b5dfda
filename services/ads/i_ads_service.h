// IAdsService: the app-wide ad service contract as the composition root and the quest root use
// it: the three parameterless events (handlers are added and removed on the returned events),
// Init with the formats to serve, and whether a full-screen advert is on screen. Main thread.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <vector>

#include "engine/core/multicast.h"
#include "services/ads/ads_type.h"

namespace Quor_common::AdsService {

class IAdsService {
 public:
  virtual ~IAdsService() = default;

  virtual engine::Multicast<>& OnBannerStateUpdated() = 0;
  virtual engine::Multicast<>& OnAdsShow() = 0;
  virtual engine::Multicast<>& OnAdsEnd() = 0;

  virtual void Init(const std::vector<AdsType>& adsTypes) = 0;
  virtual bool IsAnyFullscreenAdsShowing() const = 0;
};

}  // namespace Quor_common::AdsService
