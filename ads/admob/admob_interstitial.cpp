/*
 * Shows interstitial ads and raises app-open requests. Show stores the close callback and displays
 * the kept ad; a close or a failed opening calls that callback, drops the ad and schedules the
 * next load. The app-open unit inherits this cycle and adds a listener for app state changes.
 */
#include "ads/admob/admob_interstitial.h"

#include <fmt/format.h>

namespace QuorSubmodules::QuorAds {

void AdmobInterstitial::Show(std::function<void()> closeCallback) {
  if (!IsReadyToShow()) return;
  _onClose = std::move(closeCallback);
  ShowKeptAd({});
}

void AdmobInterstitial::OnClosed() {
  ScriptLog("OnClosed");
  // The flag falls before the callback runs, so the caller already sees the unit as no longer
  // executing.
  _isShowing = false;
  if (_onClose) _onClose();
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterNormalSeconds));
}

void AdmobInterstitial::OnFailedToOpen(const std::string& message) {
  ScriptLog("OnFailedToOpen: '" + message + "'");
  _isShowing = false;
  // The callback takes no argument, so the caller cannot tell a failed opening from a normal
  // close.
  if (_onClose) _onClose();
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterErrorSeconds));
}

void AdmobAppOpen::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                        const QuorCommon::App::AppConfig& appConfig) {
  // The flag is read before CommonInit, so a store without app-open ads loads nothing and
  // subscribes to nothing.
  _mobileStoreConfig = TargetStoreConfig(appConfig);
  if (!_mobileStoreConfig.Admob_useAppOpen) return;
  CommonInit(std::move(player), std::move(executor), appConfig, true);
  if (engine::IMobileAds* sdk = MobileAdsSdk()) {
    _appStateToken = sdk->AppStateChanged().Add([this](engine::AppState state) {
      CallInMainThread([this, state] { OnAppStateChanged(state); });
    });
    _subscribed = true;
  }
}

void AdmobAppOpen::OnAppStateChanged(engine::AppState state) {
  const char* name = state == engine::AppState::Foreground ? "Foreground" : "Background";
  if (state != engine::AppState::Foreground)
    ScriptLog(fmt::format("App State is '{}' - no actions", name));
  else if (_isPaused)
    ScriptLog(fmt::format("App State is '{}' - PAUSED!", name));
  else if (IsReadyToShow()) {
    ScriptLog(fmt::format("App State is '{}' - SHOW!", name));
    _onAppOpenRequest.Invoke();
  } else {
    ScriptLog(fmt::format("App State is '{}' - NOT LOADED!", name));
  }
}

void AdmobAppOpen::Dispose() {
  // Once unsubscribed, a repeated call does nothing.
  if (!_mobileStoreConfig.Admob_useAppOpen || !_subscribed) return;
  if (engine::IMobileAds* sdk = MobileAdsSdk()) sdk->AppStateChanged().Remove(_appStateToken);
  _subscribed = false;
}

}  // namespace QuorSubmodules::QuorAds
