// The member name of an AdsType ("Banner", "Reward", ...), as log texts print it.
#pragma once

#include <string_view>

#include "services/ads/ads_type.h"

namespace Quor_common::AdsService {

constexpr std::string_view AdsTypeName(AdsType type) {
  switch (type) {
    case AdsType::Unknown: return "Unknown";
    case AdsType::Banner: return "Banner";
    case AdsType::Interstitial: return "Interstitial";
    case AdsType::Reward: return "Reward";
    case AdsType::RewardedInterstitial: return "RewardedInterstitial";
    case AdsType::AppOpen: return "AppOpen";
  }
  return "Unknown";
}

}  // namespace Quor_common::AdsService
