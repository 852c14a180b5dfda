// AdmobInterstitial / AdmobAppOpen: the AdMob units with a parameterless close callback. The
// app-open unit is idle unless the store uses app-open ads; then, on the SDK's foreground notice
// (handed to the main thread) with a ready ad and not paused, it raises OnAppOpenRequest; it
// never shows its ad by itself. Main thread. Shown by tests/admob_units_test.cpp.
#pragma once

#include <functional>

#include "ads/admob/admob_full_screen_unit.h"

namespace QuorSubmodules::QuorAds {

class AdmobInterstitial : public AdmobFullScreenUnit {
 public:
  AdmobInterstitial() : AdmobFullScreenUnit(AdsType::Interstitial, engine::AdFormat::Interstitial, "Interstitial") {}
  // Nothing happens, and the callback is never called, when no ad is ready.
  void Show(std::function<void()> closeCallback);

 protected:
  AdmobInterstitial(AdsType type, engine::AdFormat format, std::string name)
      : AdmobFullScreenUnit(type, format, std::move(name)) {}
  const std::string& UnitId() const override { return _mobileStoreConfig.Admob_idInterstitial; }
  void OnClosed() override;
  void OnFailedToOpen(const std::string& message) override;

  std::function<void()> _onClose;
};

class AdmobAppOpen final : public AdmobInterstitial {
 public:
  AdmobAppOpen() : AdmobInterstitial(AdsType::AppOpen, engine::AdFormat::AppOpen, "AppOpen") {}

  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
            const QuorCommon::App::AppConfig& appConfig) override;
  void Dispose() override;

  engine::Multicast<>& OnAppOpenRequest() { return _onAppOpenRequest; }
  bool IsPaused() const { return _isPaused; }
  void SetIsPaused(bool paused) { _isPaused = paused; }
  void RequestShow() { _onAppOpenRequest.Invoke(); }

 protected:
  const std::string& UnitId() const override { return _mobileStoreConfig.Admob_idAppopen; }

 private:
  void OnAppStateChanged(engine::AppState state);

  engine::Multicast<> _onAppOpenRequest;
  bool _isPaused = false;
  engine::Multicast<engine::AppState>::Token _appStateToken = 0;
  bool _subscribed = false;
};

}  // namespace QuorSubmodules::QuorAds
