// SimulatedMobileAds: the ad network SDK of the simulated device. Implements initialisation,
// loads of the four full-screen formats and banners with a fill chance, a latency and a no-fill
// code, offline loads failing, shows that open, earn the reward (also late, after the close) or
// fail with a code, and the app-state notifier. Lacks real creatives, mediation and impression
// reporting. Every notice runs on the SDK thread (SdkThread). Settings: ads.fill=0..1,
// ads.latency=s, ads.error=code, ads.reward=0|1, ads.rewardlate=s, ads.showtime=s (0: only a
// close by hand), ads.showfail=code. Main thread. Shown by tests/simulated_mobile_ads_test.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/platform/detail/sdk_thread.h"
#include "engine/platform/mobile_ads.h"

namespace engine {

struct SimulatedAdsConfig {
  float fill = 1.f;          // chance that a load gets an ad, 0..1
  float latency = 0.5f;      // real seconds from a load (or the start) to its answer
  int noFillCode = 3;        // error code of a load without an ad
  bool reward = true;        // a rewarded ad earns its reward
  float rewardLate = 0.f;    // real seconds after the close for the reward notice; 0: before it
  float showTime = 2.f;      // real seconds a shown ad stays before closing itself; <= 0: never
  int showFailCode = 0;      // a show fails to open with this code; 0: never fails

  static SimulatedAdsConfig FromSettings(const DeviceSettings& settings);
};

class SimulatedMobileAds final : public IMobileAds {
 public:
  struct LoadRecord {
    AdFormat format;
    std::string unitId;
    AdRequest request;
  };

  explicit SimulatedMobileAds(detail::SdkThread& thread, SimulatedAdsConfig config = {});

  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(std::function<void()> onComplete) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadHandler onLoaded) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize size, AdPosition position) override;
  BannerSize AnchoredAdaptiveBannerSize(int width) const override;
  SyncMulticast<AppState>& AppStateChanged() override { return appState_; }
  // Counts the openings; the inspector closes at once without an error.
  void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) override {
    ++adInspectorOpenings_;
    if (onClosed) onClosed(std::nullopt);
  }
  int adInspectorOpenings() const { return adInspectorOpenings_; }

  // Tests and the device settings.
  SimulatedAdsConfig& config() { return config_; }
  const std::vector<LoadRecord>& loads() const { return loads_; }
  int initializeCalls() const { return initializeCalls_; }
  const std::vector<RequestConfiguration>& requestConfigurations() const { return requestConfigurations_; }
  // The full-screen ad on screen now, or none.
  FullScreenAd* shownAd() const;
  // Closes the ad on screen (the player's close button); false when none is shown.
  bool CloseShownAd();
  // Raises the app-state notice on the SDK thread.
  void RaiseAppState(AppState state);
  // Main thread, once per frame: closes a shown ad whose show time is over.
  void Tick(double now);

 private:
  class Ad;
  class Banner;

  double Now() const;
  void Closed(Ad& ad, double now);

  detail::SdkThread& thread_;
  SimulatedAdsConfig config_;
  std::vector<LoadRecord> loads_;
  std::vector<RequestConfiguration> requestConfigurations_;
  int adInspectorOpenings_ = 0;
  int initializeCalls_ = 0;
  std::shared_ptr<Ad> shown_;
  double shownUntil_ = 0;
  SyncMulticast<AppState> appState_;
};

}  // namespace engine
