// AdmobRequestCreator: builds every ad request (the "npa" and "max_ad_content_rating" extras by
// the store's flags) and the SDK-wide request configuration (the under-age tag and the test
// devices, which it logs). One instance, reached through Inst. Shown by tests/admob_units_test.cpp.
#pragma once

#include <optional>

#include "engine/platform/mobile_ads.h"
#include "services/app_config/app_config.h"

namespace QuorSubmodules::QuorAds {

class AdmobRequestCreator {
 public:
  static AdmobRequestCreator& Inst();

  engine::AdRequest CreateAdRequest(const QuorCommon::App::MobileStoreConfig& config) const;
  std::optional<engine::RequestConfiguration> CreateRequestConfiguration(
      const QuorCommon::App::MobileStoreConfig& config) const;
};

}  // namespace QuorSubmodules::QuorAds
