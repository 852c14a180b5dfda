// AdsType: the ad formats; Interstitial, Reward, RewardedInterstitial and AppOpen are the
// full-screen ones. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <cstdint>

namespace Quor_common::AdsService {

enum class AdsType : std::uint8_t {
  Unknown = 0,
  Banner = 1,
  Interstitial = 2,
  Reward = 3,
  RewardedInterstitial = 4,
  AppOpen = 5,
};

}  // namespace Quor_common::AdsService
