// The Kidoz ad SDK as its adapter calls it: one initialisation with a publisher id and a security
// token answered by the app-wide success or error notice (on the main thread), app-wide notices
// per format (each carrying a text, possibly none, on any thread), loads with auto-show off and
// shows. Implemented by SimulatedKidoz (tests/simulated_networks_test.cpp).
#pragma once

#include <optional>
#include <string>

#include "engine/core/multicast.h"

namespace engine::kidoz {

enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };

using Text = std::optional<std::string>;

class IKidoz {
 public:
  virtual ~IKidoz() = default;
  virtual void Init(const std::string& developerId, const std::string& securityToken) = 0;
  virtual void LoadBanner(bool autoShow, BannerPosition position) = 0;
  virtual void LoadInterstitial(bool autoShow) = 0;
  virtual void LoadRewarded(bool autoShow) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded() = 0;

  Multicast<const Text&> onInitSuccess;
  Multicast<const Text&> onInitError;
  Multicast<const Text&> bannerLoaded;
  Multicast<const Text&> bannerLoadFailed;
  Multicast<const Text&> bannerClosed;
  Multicast<const Text&> bannerShowFailed;
  Multicast<const Text&> interstitialLoaded;
  Multicast<const Text&> interstitialLoadFailed;
  Multicast<const Text&> interstitialShown;
  Multicast<const Text&> interstitialClosed;
  Multicast<const Text&> rewardedLoaded;
  Multicast<const Text&> rewardedLoadFailed;
  Multicast<const Text&> rewardedShown;
  Multicast<const Text&> rewardedShowFailed;
  Multicast<const Text&> rewardReceived;
  Multicast<const Text&> rewardedClosed;
};

}  // namespace engine::kidoz
