// SimulatedUnityAds: the Unity ad SDK of the simulated device. Implements initialisation (the
// answer, success or "unityads.initfail", comes on the main thread after the latency, and the
// initialised flag is set with it), loads with a fill chance (offline loads fail), shows that
// start, complete (completed with the reward, skipped without) after the show time or by
// CloseShownAd, or fail, and a banner. Load and show notices run on the SDK thread. Lacks
// creatives and reporting. Settings "unityads.*" (see SimulatedNetworkConfig). Main thread.
// Shown by tests/simulated_networks_test.cpp.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/detail/sdk_thread.h"
#include "engine/platform/detail/simulated_network.h"
#include "engine/platform/unity_ads.h"

namespace engine {

class SimulatedUnityAds final : public unityads::IUnityAds {
 public:
  SimulatedUnityAds(detail::SdkThread& thread, detail::SimulatedNetworkConfig config);

  void Initialize(const std::string& gameId, bool testMode, unityads::IInitializationListener* listener) override;
  bool isInitialized() const override { return initialized_; }
  std::string version() const override { return "4.4.1"; }
  void Load(const std::string& placementId, unityads::ILoadListener* listener) override;
  void Show(const std::string& placementId, unityads::IShowListener* listener) override;
  void BannerSetPosition(unityads::BannerPosition position) override { bannerPosition_ = position; }
  void BannerLoad(const std::string& placementId, unityads::BannerLoadOptions options) override;
  void BannerShow(const std::string& placementId, unityads::BannerShowOptions options) override;
  void BannerHide(bool destroy) override;

  detail::SimulatedNetworkConfig& config() { return config_; }
  int initializeCalls() const { return initializeCalls_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  // Placement ids of every load, in order (banners included).
  const std::vector<std::string>& loads() const { return loads_; }
  bool bannerVisible() const { return bannerVisible_; }
  bool adShown() const { return shown_.shown(); }
  // Closes the ad on screen, ending in `state` (completed: the reward).
  bool CloseShownAd(unityads::ShowCompletionState state = unityads::ShowCompletionState::COMPLETED);
  // Main thread, once per frame: the due initialisation answer, the show-time close.
  void Tick(double now);

 private:
  detail::SdkThread& thread_;
  detail::SimulatedNetworkConfig config_;
  int initializeCalls_ = 0;
  std::string gameId_;
  bool testMode_ = false;
  bool initialized_ = false;
  unityads::IInitializationListener* initListener_ = nullptr;
  double initDue_ = -1;
  std::vector<std::string> loads_;
  std::optional<unityads::ShowCompletionState> endNext_;
  detail::ShownSlot shown_;
  unityads::BannerPosition bannerPosition_ = unityads::BannerPosition::BOTTOM_CENTER;
  std::atomic<bool> bannerLoaded_{false};  // written by the load notice on the SDK thread
  bool bannerVisible_ = false;
  std::function<void()> bannerHide_;
};

}  // namespace engine
