// The Yandex full-screen units: YandexInterstitial, YandexReward and YandexAppOpen. Each makes
// its SDK loader at Init and loads one ad ahead for its unit id; SDK notices are handed to the
// main thread before they touch the unit; a failed load reloads after the error delay, a used
// ad after the normal delay, with one pending reload at a time. Readiness is "an ad is held".
// The rewarded unit waits up to 0.25 s of real time after a dismissal for a late reward notice
// and hears only the notices of the ad it holds, so a reward later still pays no other ad;
// the app-open unit without a unit id never loads, and asks to be shown when the app comes back
// to the foreground with an ad held and not paused. Main thread.
// Shown by tests/yandex_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "ads/units/base_ad_script.h"
#include "engine/core/multicast.h"
#include "engine/platform/yandex_ads.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

// The current Yandex SDK, or none when the device has none.
engine::yandex::IYandexAds* YandexSdk();

class YandexInterstitial final : public BaseAdScript {
 public:
  YandexInterstitial() : BaseAdScript(AdsType::Interstitial) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return static_cast<bool>(_interstitialAd); }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override {}
  void Show(std::function<void()> callback);
  void RequestNewAdAfter(float seconds);

  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::yandex::AdLoader> _interstitialAdLoader;
  std::shared_ptr<engine::yandex::FullScreenAd> _interstitialAd;
  std::function<void()> _onClose;
  bool _isShowing = false;
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void Request();
  void OnLoaded(std::shared_ptr<engine::yandex::FullScreenAd> ad);
  void Closed(const std::string& line);
};

class YandexReward final : public BaseAdScript {
 public:

  YandexReward() : BaseAdScript(AdsType::Reward) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return static_cast<bool>(_rewardedAd); }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override {}
  void ShowReward(std::function<void(bool)> callback);
  void Show(std::function<void(bool)> callback) { ShowReward(std::move(callback)); }  // the adapters' name
  void RequestNewAdAfter(float seconds);

  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::yandex::AdLoader> _rewardedAdLoader;
  std::shared_ptr<engine::yandex::FullScreenAd> _rewardedAd;
  std::function<void(bool)> _onClose;
  bool _isPlayerEarnReward = false;
  bool _isShowing = false;
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void Request();
  void OnLoaded(std::shared_ptr<engine::yandex::FullScreenAd> ad);
  void OnDismissed();
  void HandleOnClose();
  bool Holds(const engine::yandex::FullScreenAd* ad) const { return ad != nullptr && _rewardedAd.get() == ad; }
};

class YandexAppOpen final : public BaseAdScript {
 public:
  YandexAppOpen() : BaseAdScript(AdsType::AppOpen) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return static_cast<bool>(_appOpenAd); }
  bool IsExecutingNow() const override { return _isShowing; }
  void Dispose() override;
  void Show(std::function<void()> callback);
  void RequestToShow();
  void DestroyAd();
  void RequestNewAdAfter(float seconds);
  bool IsPaused() const { return _isPaused; }
  void SetIsPaused(bool paused) { _isPaused = paused; }
  engine::Multicast<>& OnAppOpenRequest() { return OnAppOpenRequest_; }

  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::yandex::AdLoader> _appOpenAdLoader;
  std::shared_ptr<engine::yandex::FullScreenAd> _appOpenAd;
  std::function<void()> _onClose;
  bool _isShowing = false;
  bool _isPaused = false;
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void Load();
  void OnLoaded(std::shared_ptr<engine::yandex::FullScreenAd> ad);
  void HandleAppStateChanged(bool inBackground);

  engine::Multicast<> OnAppOpenRequest_;
  engine::Multicast<bool>::Token _appStateToken = 0;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
