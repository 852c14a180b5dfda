// AdmobFullScreenUnit: the load cycle shared by the four AdMob full-screen units: load one ad
// ahead, keep it until shown, hand every SDK notice to the main thread before it touches the
// unit, reload after the normal delay when the ad was used and after the error delay when
// something failed, with at most one pending reload (the first delay stands). Notices of an ad
// the unit no longer keeps are ignored. Main thread. Shown by tests/admob_units_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/units/base_ad_script.h"
#include "engine/platform/mobile_ads.h"

namespace QuorSubmodules::QuorAds {

class AdmobFullScreenUnit : public BaseAdScript {
 public:
  AdmobFullScreenUnit(AdsType type, engine::AdFormat format, std::string formatName);

  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
            const QuorCommon::App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override;
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override {}

  void LoadAd();
  void DestroyAd();
  void RequestNewAdAfter(float seconds);
  bool isReloadPending() const { return static_cast<bool>(_reloadWait); }

 protected:
  // The unit id field of the store configuration for this format.
  virtual const std::string& UnitId() const = 0;
  // Tells the SDK to show the kept ad (after "Show"); rewarded units pass a reward handler.
  void ShowKeptAd(std::function<void()> onRewardOnMainThread);
  virtual void OnClosed() = 0;
  virtual void OnFailedToOpen(const std::string& message) = 0;
  // The kept ad is the one a notice came from.
  bool Keeps(const engine::FullScreenAd* ad) const { return _ad.get() == ad; }
  void CommonInit(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                  const QuorCommon::App::AppConfig& appConfig, bool load);

  QuorCommon::App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::FullScreenAd> _ad;
  bool _isShowing = false;

 private:
  void OnLoadResult(std::shared_ptr<engine::FullScreenAd> ad, const std::string& error);

  engine::AdFormat _format;
  std::string _formatName;
  engine::Coroutine _reloadWait;
  engine::Multicast<>::Token _openedToken = 0;
  engine::Multicast<const engine::AdError&>::Token _failedToken = 0;
  engine::Multicast<>::Token _closedToken = 0;
};

// The target store's entry of the configuration; a missing one is a configuration error (throws).
const QuorCommon::App::MobileStoreConfig& TargetStoreConfig(const QuorCommon::App::AppConfig& appConfig);
// The current ad SDK, or none when the device has no ad SDK.
engine::IMobileAds* MobileAdsSdk();

}  // namespace QuorSubmodules::QuorAds
