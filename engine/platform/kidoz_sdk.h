// The Kidoz ad SDK as its adapter calls it: one initialisation with a publisher id and a security
// token answered by the app-wide success or error notice (on the main thread), app-wide notices
// per format (each carrying a text, possibly none, on any thread), loads with auto-show off and
// shows. Implemented by SimulatedKidoz (tests/simulated_networks_test.cpp).
#pragma once

#include <optional>
#include <string>

#include "engine/core/sync_multicast.h"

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

  SyncMulticast<const Text&> onInitSuccess;
  SyncMulticast<const Text&> onInitError;
  SyncMulticast<const Text&> bannerLoaded;
  SyncMulticast<const Text&> bannerLoadFailed;
  SyncMulticast<const Text&> bannerClosed;
  SyncMulticast<const Text&> bannerShowFailed;
  SyncMulticast<const Text&> interstitialLoaded;
  SyncMulticast<const Text&> interstitialLoadFailed;
  SyncMulticast<const Text&> interstitialShown;
  SyncMulticast<const Text&> interstitialClosed;
  SyncMulticast<const Text&> rewardedLoaded;
  SyncMulticast<const Text&> rewardedLoadFailed;
  SyncMulticast<const Text&> rewardedShown;
  SyncMulticast<const Text&> rewardedShowFailed;
  SyncMulticast<const Text&> rewardReceived;
  SyncMulticast<const Text&> rewardedClosed;
};

}  // namespace engine::kidoz
