// SimulatedYandexAds: the Yandex ad SDK of the simulated device. Implements loads with a fill
// chance and a latency (offline loads fail), shows that close themselves after the show time or
// by CloseShownAd, earn the reward (or late, after the dismissal) or fail, banners, the app-state
// observer and a screen scale of dpi / 160. Lacks creatives and reporting. Every notice runs on
// the SDK thread. Settings "yandex.*" (see SimulatedNetworkConfig). Main thread.
// Shown by tests/simulated_networks_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/detail/sdk_thread.h"
#include "engine/platform/detail/simulated_network.h"
#include "engine/platform/yandex_ads.h"

namespace engine {

class SimulatedYandexAds final : public yandex::IYandexAds {
 public:
  SimulatedYandexAds(detail::SdkThread& thread, detail::SimulatedNetworkConfig config);

  std::shared_ptr<yandex::AdLoader> CreateLoader(yandex::AdKind kind) override;
  std::shared_ptr<yandex::Banner> CreateBanner(const std::string& adUnitId, int widthDp, int heightDp,
                                               yandex::BannerPosition position) override;
  SyncMulticast<bool>& AppStateChanged() override { return appState_; }
  float ScreenScale() const override;
  int ConvertPixelsToDp(int pixels) const override;

  detail::SimulatedNetworkConfig& config() { return config_; }
  // Unit ids of every load, in order (banners included).
  const std::vector<std::string>& loads() const { return loads_; }
  int destroyed() const { return destroyed_; }
  bool adShown() const { return shown_.shown(); }
  bool CloseShownAd() { return shown_.CloseShown(); }
  // Raises the app-state notice on the SDK thread.
  void RaiseAppState(bool inBackground);
  void Tick(double now) { shown_.Tick(now); }

 private:
  class Loader;
  class Ad;
  class SimBanner;

  detail::SdkThread& thread_;
  detail::SimulatedNetworkConfig config_;
  std::vector<std::string> loads_;
  int destroyed_ = 0;
  detail::ShownSlot shown_;
  SyncMulticast<bool> appState_;
};

}  // namespace engine
