// The Kidoz units. They subscribe to the SDK's app-wide notices of their format at Init and
// drop them at Dispose; every notice is handed to the main thread (a text that comes as none
// reads empty). KidozInterstitial and KidozReward load with auto-show off (nothing while one is
// loaded) and are ready while loaded, a show clearing it; the rewarded unit waits up to 0.25 s
// of real time after a close for a late reward notice, and a failed show is closed at once with
// the flag; a close or show failure while no show is out is dropped, each callback answered once. KidozBanner loads at the top centre and retries load failures. Reloads: error delay
// after a failed load, normal delay after a show. Main thread. Shown by tests/kidoz_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/units/base_ad_script.h"
#include "engine/math/vector2.h"
#include "engine/platform/kidoz_sdk.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz {

engine::kidoz::IKidoz* KidozSdk();

// The app-wide notices one unit listens to, dropped together.
class KidozSubscriptions {
 public:
  void Add(engine::SyncMulticast<const engine::kidoz::Text&>& notice, std::function<void(const std::string&)> handler);
  void Clear();

 private:
  std::vector<std::pair<engine::SyncMulticast<const engine::kidoz::Text&>*, std::uint64_t>> _tokens;
};

class KidozInterstitial final : public BaseAdScript {
 public:
  KidozInterstitial() : BaseAdScript(AdsType::Interstitial) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override { _subscriptions.Clear(); }
  void LoadAd();
  void Show(std::function<void()> callback);
  void OnNoOffers(const std::string& message);

  App::MobileStoreConfig _mobileStoreConfig;
  bool _isLoaded = false;
  bool _isShowing = false;
  std::function<void()> _callOnClose;
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  KidozSubscriptions _subscriptions;
};

class KidozReward final : public BaseAdScript {
 public:

  KidozReward() : BaseAdScript(AdsType::Reward) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override { _subscriptions.Clear(); }
  void LoadAd();
  void Show(std::function<void(bool)> callback);
  void OnNoOffers(const std::string& message);
  void OnRewardedStarted(const std::string& value);

  App::MobileStoreConfig _mobileStoreConfig;
  bool _isLoaded = false;
  bool _isShowing = false;
  bool _isPlayerEarnReward = false;
  std::function<void(bool)> _callOnClose;
  bool _showOut = false;  // from Show to the close handling
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void OnClosed();
  void HandleOnClose();

  KidozSubscriptions _subscriptions;
};

class KidozBanner final : public BaseAdScript {
 public:
  KidozBanner() : BaseAdScript(AdsType::Banner) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowingNominaly; }
  void Dispose() override { _subscriptions.Clear(); }
  void LoadAd();
  void Show();
  void Hide();
  engine::Vector2 GetBannerSize() const;

  App::MobileStoreConfig _mobileStoreConfig;
  engine::kidoz::BannerPosition _bannerPosition = engine::kidoz::BannerPosition::TOP_CENTER;
  bool _isLoaded = false;
  bool _isShowingNominaly = false;
  float _deviceDiagonalInInches = 0.f;  // inches
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void OnNoOffers(const std::string& message);

  KidozSubscriptions _subscriptions;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz
