// SimulatedKidoz: the Kidoz ad SDK of the simulated device. Implements initialisation (success,
// or "kidoz.initfail", on the main thread after the latency), loads with a fill chance (offline
// loads fail, with no text), shows that open and close after the show time or by CloseShownAd,
// earn the reward (also late) or fail (rewarded only; the interstitial has no failure notice),
// and a banner. Format notices run on the SDK thread. Lacks creatives and reporting. Settings
// "kidoz.*" (see SimulatedNetworkConfig). Main thread. Shown by tests/simulated_networks_test.cpp.
#pragma once

#include <string>

#include "engine/platform/detail/sdk_thread.h"
#include "engine/platform/detail/simulated_network.h"
#include "engine/platform/kidoz_sdk.h"

namespace engine {

class SimulatedKidoz final : public kidoz::IKidoz {
 public:
  SimulatedKidoz(detail::SdkThread& thread, detail::SimulatedNetworkConfig config);

  void Init(const std::string& developerId, const std::string& securityToken) override;
  void LoadBanner(bool autoShow, kidoz::BannerPosition position) override;
  void LoadInterstitial(bool autoShow) override;
  void LoadRewarded(bool autoShow) override;
  void ShowBanner() override;
  void HideBanner() override { bannerVisible_ = false; }
  void ShowInterstitial() override;
  void ShowRewarded() override;

  detail::SimulatedNetworkConfig& config() { return config_; }
  int initCalls() const { return initCalls_; }
  const std::string& developerId() const { return developerId_; }
  int loads() const { return loads_; }
  bool bannerVisible() const { return bannerVisible_; }
  bool adShown() const { return shown_.shown(); }
  bool CloseShownAd() { return shown_.CloseShown(); }
  // Raises the banner's closed notice on the SDK thread (the player closed it).
  void CloseBanner();
  void Tick(double now);

 private:
  void Load(SyncMulticast<const kidoz::Text&>& loaded, SyncMulticast<const kidoz::Text&>& failed);
  void Post(SyncMulticast<const kidoz::Text&>& notice, kidoz::Text text, double due);

  detail::SdkThread& thread_;
  detail::SimulatedNetworkConfig config_;
  int initCalls_ = 0;
  std::string developerId_;
  double initDue_ = -1;
  bool initialized_ = false;
  int loads_ = 0;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  detail::ShownSlot shown_;
};

}  // namespace engine
