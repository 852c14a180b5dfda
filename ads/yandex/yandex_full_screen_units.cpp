/*
 * Runs three full-screen ad units on one pattern: Init makes a loader, OnLoaded holds the ad and
 * subscribes to its notices, Show ends in a dismissal or a show failure, and RequestNewAdAfter
 * lets the ad go and schedules the next request. The units differ in how they answer the end of a
 * show: the interstitial just calls back, the reward unit first leaves time for a late reward and
 * answers with a bool, and the app-open unit calls back and also reacts to app state changes.
 * Player and executor have to be set before the first request, as the notices and the delayed
 * reload use them.
 */
#include "ads/yandex/yandex_full_screen_units.h"

#include <fmt/format.h>

#include <utility>

#include "ads/units/network_wait.h"
#include "engine/core/current.h"
#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

using engine::yandex::FullScreenAd;

// Reads the slot afresh on each call; callers have to test for null, because a device may have no
// SDK.
engine::yandex::IYandexAds* YandexSdk() { return engine::CurrentSlot<engine::yandex::IYandexAds>::instance; }

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// Interstitial.

void YandexInterstitial::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                              const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Yandex - Interstitial");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  engine::yandex::IYandexAds* sdk = YandexSdk();
  // Without an SDK there is no loader, so no ad is ever held and Show returns without calling
  // back.
  if (!sdk) return;
  _interstitialAdLoader = sdk->CreateLoader(engine::yandex::AdKind::Interstitial);
  // The loader is kept across reloads, so these two subscriptions serve later requests as well.
  // The handlers capture the unit itself, which therefore has to outlive the notices and the calls
  // they post.
  _interstitialAdLoader->OnAdLoaded.Add(
      [this](std::shared_ptr<FullScreenAd> ad) { CallInMainThread([this, ad] { OnLoaded(ad); }); });
  _interstitialAdLoader->OnAdFailedToLoad.Add([this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnFailedToLoad: " + message);
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  Request();
}

void YandexInterstitial::Request() {
  if (_interstitialAdLoader) _interstitialAdLoader->LoadAd({_mobileStoreConfig.Yandex_idInterstitial});
}

// Takes over a loaded ad, destroying one still held. Dismissal and show failure are notices of the
// ad and not of the loader, so they are subscribed anew for each ad; both end in Closed.
void YandexInterstitial::OnLoaded(std::shared_ptr<FullScreenAd> ad) {
  ScriptLog("OnLoaded");
  if (_interstitialAd) _interstitialAd->Destroy();
  _interstitialAd = std::move(ad);
  if (!_interstitialAd) return;
  _interstitialAd->OnAdDismissed.Add([this] { CallInMainThread([this] { Closed("OnDismissed"); }); });
  _interstitialAd->OnAdFailedToShow.Add(
      [this](const std::string& message) { CallInMainThread([this, message] { Closed("FailedToShow " + message); }); });
}

// With no ad held the callback is dropped unheard, so a caller that needs an answer has to ask
// IsReadyToShow first.
void YandexInterstitial::Show(std::function<void()> callback) {
  if (!IsReadyToShow()) return;
  ScriptLog("Showing");
  // Callback and flag are set before the SDK call, so that a notice coming at once finds them in
  // place.
  _onClose = std::move(callback);
  _isShowing = true;
  _interstitialAd->Show();
}

void YandexInterstitial::Closed(const std::string& line) {
  ScriptLog(line);
  // Lowered before the callback runs, so that the callback sees the unit as no longer executing.
  _isShowing = false;
  // Moved out and cleared before the call, so a second notice for the same show finds nothing left
  // to call.
  std::function<void()> callback = std::move(_onClose);
  _onClose = nullptr;
  if (callback) callback();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterNormalSeconds));
}

void YandexInterstitial::RequestNewAdAfter(float seconds) {
  if (_interstitialAd) _interstitialAd->Destroy();
  // With the pointer empty the unit counts as not ready during the whole wait and until the next
  // ad has loaded.
  _interstitialAd = nullptr;
  RequestReloadAfter(seconds, _waitForStartLoadCoroutine, [this] { Request(); });
}

// Reward.

void YandexReward::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                        const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Yandex - Reward");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  engine::yandex::IYandexAds* sdk = YandexSdk();
  if (!sdk) return;
  _rewardedAdLoader = sdk->CreateLoader(engine::yandex::AdKind::Rewarded);
  _rewardedAdLoader->OnAdLoaded.Add(
      [this](std::shared_ptr<FullScreenAd> ad) { CallInMainThread([this, ad] { OnLoaded(ad); }); });
  _rewardedAdLoader->OnAdFailedToLoad.Add([this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnFailedToLoad " + message);
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  Request();
}

void YandexReward::Request() {
  if (_rewardedAdLoader) _rewardedAdLoader->LoadAd({_mobileStoreConfig.Yandex_idReward});
}

void YandexReward::OnLoaded(std::shared_ptr<FullScreenAd> ad) {
  _rewardedAd = std::move(ad);
  if (!_rewardedAd) return;
  // Notices count only for the ad held: a reward that comes after its ad was let go is dropped.
  const FullScreenAd* raw = _rewardedAd.get();
  _rewardedAd->OnAdDismissed.Add([this, raw] {
    CallInMainThread([this, raw] {
      if (Holds(raw)) OnDismissed();
    });
  });
  _rewardedAd->OnRewarded.Add([this, raw] {
    CallInMainThread([this, raw] {
      if (!Holds(raw)) return;
      ScriptLog("OnEarnReward");
      // The reward is just noted here; the answer goes out from HandleOnClose after the dismissal.
      _isPlayerEarnReward = true;
    });
  });
  _rewardedAd->OnAdFailedToShow.Add([this, raw](const std::string& message) {
    CallInMainThread([this, raw, message] {
      if (!Holds(raw)) return;
      ScriptLog("OnFailedToShow " + message);
      _isShowing = false;
      // A failed show answers false without looking at _isPlayerEarnReward, and the error delay
      // applies instead of the normal one.
      AnswerOnce(_onClose, false);
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  ScriptLog("Loaded");
}

void YandexReward::ShowReward(std::function<void(bool)> callback) {
  if (!IsReadyToShow()) return;
  ScriptLog("Show");
  // Cleared for each show, so that a reward earned with an earlier ad cannot pay for this one.
  _isPlayerEarnReward = false;
  _onClose = std::move(callback);
  _isShowing = true;
  _rewardedAd->Show();
}

// The ad stays held during the wait for a late reward, which is what lets Holds accept that
// notice. HandleOnClose reads the flag when it runs, and so sees a reward noted after the
// dismissal.
void YandexReward::OnDismissed() {
  HandOverAfterLateReward("Ad Dismissed: ", _isPlayerEarnReward, [this] { HandleOnClose(); });
}

void YandexReward::HandleOnClose() {
  ScriptLog(fmt::format("HandleOnClose: gain={}", BoolText(_isPlayerEarnReward)));
  _isShowing = false;
  // Answered before the reload is requested, since that call lets the ad go and with it the chance
  // of a reward to count.
  AnswerOnce(_onClose, _isPlayerEarnReward);
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterNormalSeconds));
}

void YandexReward::RequestNewAdAfter(float seconds) {
  if (_rewardedAd) _rewardedAd->Destroy();
  // From here on Holds turns down the remaining notices of the old ad.
  _rewardedAd = nullptr;
  _isShowing = false;
  RequestReloadAfter(seconds, _waitForStartLoadCoroutine, [this] { Request(); });
}

// App-open.

void YandexAppOpen::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                         const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Yandex - AppOpen");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  engine::yandex::IYandexAds* sdk = YandexSdk();
  if (!sdk) return;
  _appOpenAdLoader = sdk->CreateLoader(engine::yandex::AdKind::AppOpen);
  _appOpenAdLoader->OnAdLoaded.Add(
      [this](std::shared_ptr<FullScreenAd> ad) { CallInMainThread([this, ad] { OnLoaded(ad); }); });
  _appOpenAdLoader->OnAdFailedToLoad.Add([this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnFailedToLoad: '" + message + "'");
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  // The token is kept for Dispose: this list belongs to the SDK and not to an ad or loader of the
  // unit, so the subscription has to be taken back by hand.
  _appStateToken = sdk->AppStateChanged().Add([this](bool inBackground) { HandleAppStateChanged(inBackground); });
  Load();
}

void YandexAppOpen::Load() {
  if (_mobileStoreConfig.Yandex_idAppOpen.empty() || !_appOpenAdLoader) return;
  _appOpenAdLoader->LoadAd({_mobileStoreConfig.Yandex_idAppOpen});
}

void YandexAppOpen::OnLoaded(std::shared_ptr<FullScreenAd> ad) {
  ScriptLog("AppOpen loaded");
  _appOpenAd = std::move(ad);
  if (!_appOpenAd) return;
  // The flag follows the shown notice and not the call to Show, so IsExecutingNow stays false
  // until that notice has been handled.
  _appOpenAd->OnAdShown.Add([this] {
    CallInMainThread([this] {
      ScriptLog("OnOpened");
      _isShowing = true;
    });
  });
  _appOpenAd->OnAdFailedToShow.Add([this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnFailedToOpen: '" + message + "'");
      if (_onClose) _onClose();
      DestroyAd();
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  _appOpenAd->OnAdDismissed.Add([this] {
    CallInMainThread([this] {
      ScriptLog("OnClosed");
      _isShowing = false;
      if (_onClose) _onClose();
      DestroyAd();
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterNormalSeconds));
    });
  });
}

void YandexAppOpen::Show(std::function<void()> callback) {
  if (!IsReadyToShow()) return;
  ScriptLog("Show");
  _onClose = std::move(callback);
  _appOpenAd->Show();
}

// SDK thread: the engine log belongs to the main thread, so the arrival is logged there first.
void YandexAppOpen::HandleAppStateChanged(bool inBackground) {
  CallInMainThread([this, inBackground] {
    ScriptLog("AppChangedState");
    const std::string state = inBackground ? "Background" : "Foreground";
    // The order matters: background comes first, then pause, then the held ad. A paused unit asks
    // for nothing even with an ad ready.
    if (inBackground) {
      ScriptLog("App State is '" + state + "' - no actions");
    } else if (IsPaused()) {
      ScriptLog("App State is '" + state + "' - PAUSED!");
    } else if (_appOpenAd) {
      ScriptLog("App State is '" + state + "' - SHOW Request!");
      // This merely asks. YandexImplementation listens and passes the request to the event
      // dispatcher; the ad appears once Show is called.
      OnAppOpenRequest_.Invoke();
    } else {
      ScriptLog("App State is '" + state + "' - NOT LOADED!");
    }
  });
}

// Unlike the return to the foreground, this tests neither the pause nor a held ad, so listeners
// have to cope with a unit that is not ready.
void YandexAppOpen::RequestToShow() { OnAppOpenRequest_.Invoke(); }

// Does nothing without an ad, so the close handlers can call it and then RequestNewAdAfter, which
// calls it again.
void YandexAppOpen::DestroyAd() {
  if (!_appOpenAd) return;
  _appOpenAd->Destroy();
  _appOpenAd = nullptr;
}

void YandexAppOpen::RequestNewAdAfter(float seconds) {
  DestroyAd();
  RequestReloadAfter(seconds, _waitForStartLoadCoroutine, [this] { Load(); });
}

void YandexAppOpen::Dispose() {
  if (engine::yandex::IYandexAds* sdk = YandexSdk(); sdk && _appStateToken != 0) sdk->AppStateChanged().Remove(_appStateToken);
  // Zero marks "not subscribed", so a second Dispose skips the removal.
  _appStateToken = 0;
  _isShowing = false;
  DestroyAd();
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
