/*
 * Turns the SDK's notices into per-format state and callbacks for interstitial, rewarded and
 * banner ads. Each unit subscribes at Init and asks for its first ad; a loaded notice makes it
 * ready, and failures schedule another load after a configured delay. For the two full-screen
 * formats, Show stores the caller's callback, and the later close notice answers it and schedules
 * the next load. The handlers pass their work to the main thread, so the flags change there rather
 * than inside the SDK's call.
 */
#include "ads/kidoz/kidoz_units.h"

#include <utility>

#include <fmt/format.h>

#include "ads/units/network_wait.h"
#include "ads/unityads/unity_ads_units.h"
#include "engine/core/current.h"
#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz {

using engine::kidoz::IKidoz;

// Looked up afresh at each call and may be null, which is why callers test the result before using
// it.
engine::kidoz::IKidoz* KidozSdk() { return engine::CurrentSlot<engine::kidoz::IKidoz>::instance; }

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void KidozSubscriptions::Add(engine::SyncMulticast<const engine::kidoz::Text&>& notice,
                             std::function<void(const std::string&)> handler) {
  // The notice's address is stored with the token because a token can be removed only from the
  // notice that issued it. The notice must therefore still exist when Clear runs.
  _tokens.emplace_back(&notice, notice.Add([handler = std::move(handler)](const engine::kidoz::Text& text) {
    handler(text.value_or(""));
  }));
}

void KidozSubscriptions::Clear() {
  for (auto& [notice, token] : _tokens) notice->Remove(token);
  // Emptying the list makes a repeated Clear do nothing instead of removing the same tokens twice.
  _tokens.clear();
}

// Interstitial.

void KidozInterstitial::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                             const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Kidoz - Interstitial");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  IKidoz* sdk = KidozSdk();
  // Without an SDK the unit neither subscribes nor loads, so IsReadyToShow stays false.
  if (!sdk) return;
  _subscriptions.Add(sdk->interstitialShown, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnOpened");
      _isShowing = true;
    });
  });
  _subscriptions.Add(sdk->interstitialClosed, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnClosed");
      // Cleared before the callback is answered, so a caller that asks IsExecutingNow from inside
      // it already gets false.
      _isShowing = false;
      AnswerOnce(_callOnClose);
      RequestReloadAfter(static_cast<float>(_mobileStoreConfig.Kidoz_waitLoadAfterNormalSeconds),
                         _waitForStartLoadCoroutine, [this] { LoadAd(); });
    });
  });
  _subscriptions.Add(sdk->interstitialLoaded, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnLoaded");
      _isLoaded = true;
    });
  });
  _subscriptions.Add(sdk->interstitialLoadFailed, [this](const std::string& message) {
    // The text is captured by value, since the reference may no longer be valid when the main
    // thread runs this.
    CallInMainThread([this, message] {
      ScriptLog("OnLoadFail: '" + message + "'");
      RequestReloadAfter(static_cast<float>(_mobileStoreConfig.Kidoz_waitLoadAfterErrorSeconds),
                         _waitForStartLoadCoroutine, [this] { LoadAd(); });
    });
  });
  // Comes after the subscriptions, so that a load result reported at once still finds its handler.
  LoadAd();
}

void KidozInterstitial::LoadAd() {
  // A delayed reload can fire while an ad is already held; it then ends here without a second
  // request.
  if (_isLoaded) return;
  ScriptLog("LoadAd");
  if (IKidoz* sdk = KidozSdk()) sdk->LoadInterstitial(false);
}

void KidozInterstitial::Show(std::function<void()> callback) {
  // An unready unit returns without storing or calling the callback, so callers check
  // IsReadyToShow first.
  if (!IsReadyToShow()) return;
  ScriptLog("Show");
  _callOnClose = std::move(callback);
  // Cleared before the SDK call, so another Show is refused until the next loaded notice.
  _isLoaded = false;
  if (IKidoz* sdk = KidozSdk()) sdk->ShowInterstitial();
}

void KidozInterstitial::OnNoOffers(const std::string& message) {
  CallInMainThread([this, message] { ScriptLog("OnNoOffers: '" + message + "'"); });
}

// Reward.

void KidozReward::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                       const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Kidoz - Reward");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  IKidoz* sdk = KidozSdk();
  if (!sdk) return;
  _subscriptions.Add(sdk->rewardedShown, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnOpened");
      _isShowing = true;
    });
  });
  _subscriptions.Add(sdk->rewardedShowFailed, [this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("FailedToShow " + message);
      // A failed show skips the wait for a late reward and goes straight to the closing step.
      if (_showOut) HandleOnClose();
    });
  });
  // The SDK's notices name no ad: a close or failure when no show is out belongs to one answered.
  _subscriptions.Add(sdk->rewardedClosed, [this](const std::string&) {
    CallInMainThread([this] {
      if (_showOut) OnClosed();
    });
  });
  _subscriptions.Add(sdk->rewardReceived, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnRewardedDone");
      // Only records the reward; the caller hears of it when HandleOnClose passes the flag on.
      _isPlayerEarnReward = true;
    });
  });
  _subscriptions.Add(sdk->rewardedLoaded, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnLoaded");
      _isLoaded = true;
    });
  });
  _subscriptions.Add(sdk->rewardedLoadFailed, [this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnLoadFail: '" + message + "'");
      RequestReloadAfter(static_cast<float>(_mobileStoreConfig.Kidoz_waitLoadAfterErrorSeconds),
                         _waitForStartLoadCoroutine, [this] { LoadAd(); });
    });
  });
  LoadAd();
}

void KidozReward::LoadAd() {
  if (_isLoaded) return;
  ScriptLog("LoadAd");
  if (IKidoz* sdk = KidozSdk()) sdk->LoadRewarded(false);
}

void KidozReward::Show(std::function<void(bool)> callback) {
  if (!IsReadyToShow()) return;
  ScriptLog("Show");
  _callOnClose = std::move(callback);
  _isLoaded = false;
  // A reward recorded for an earlier show must not count for this one. Both flags are set before
  // the SDK call, so a notice raised during it sees the new show.
  _isPlayerEarnReward = false;
  _showOut = true;
  if (IKidoz* sdk = KidozSdk()) sdk->ShowRewarded();
}

// The reward notice can come after the close notice. If it arrives 0.1 s after the close, within
// the 0.25 s wait, HandleOnClose reads the flag as true and the player is rewarded.
void KidozReward::OnClosed() {
  HandOverAfterLateReward("OnClosed: ", _isPlayerEarnReward, [this] { HandleOnClose(); });
}

// The common end of a closed show and a failed one. Both state flags drop before the callback
// runs, so the caller sees an idle unit, and a further close or failure notice for this show is
// ignored.
void KidozReward::HandleOnClose() {
  ScriptLog(fmt::format("HandleOnClose: gain={}", BoolText(_isPlayerEarnReward)));
  _isShowing = false;
  _showOut = false;
  AnswerOnce(_callOnClose, _isPlayerEarnReward);
  RequestReloadAfter(static_cast<float>(_mobileStoreConfig.Kidoz_waitLoadAfterNormalSeconds), _waitForStartLoadCoroutine,
                     [this] { LoadAd(); });
}

void KidozReward::OnNoOffers(const std::string& message) {
  CallInMainThread([this, message] { ScriptLog("OnNoOffers: '" + message + "'"); });
}

void KidozReward::OnRewardedStarted(const std::string& /*value*/) {
  CallInMainThread([this] { ScriptLog("OnRewardedStarted"); });
}

// Banner.

void KidozBanner::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                       const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Kidoz - Banner");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  _bannerPosition = engine::kidoz::BannerPosition::TOP_CENTER;
  // Measured once here and reused by each GetBannerSize call.
  _deviceDiagonalInInches = UnityAds::UnityAdsBanner::DeviceDiagonalInInches();
  IKidoz* sdk = KidozSdk();
  if (!sdk) return;
  _subscriptions.Add(sdk->bannerLoaded, [this](const std::string&) {
    CallInMainThread([this] {
      ScriptLog("OnLoaded");
      _isLoaded = true;
    });
  });
  _subscriptions.Add(sdk->bannerLoadFailed, [this](const std::string& message) {
    CallInMainThread([this, message] {
      ScriptLog("OnLoadFailed: '" + message + "'");
      RequestReloadAfter(static_cast<float>(_mobileStoreConfig.Kidoz_waitLoadAfterErrorSeconds),
                         _waitForStartLoadCoroutine, [this] { LoadAd(); });
    });
  });
  // A close or a failed show is only logged; the showing flag follows the calls to Show and Hide,
  // not these notices.
  _subscriptions.Add(sdk->bannerClosed, [this](const std::string&) { CallInMainThread([this] { ScriptLog("OnClose"); }); });
  _subscriptions.Add(sdk->bannerShowFailed, [this](const std::string& message) {
    CallInMainThread([this, message] { ScriptLog("OnShowFail: '" + message + "'"); });
  });
  LoadAd();
}

// Unlike the other two units, this one has no check for an ad already loaded, so each call sends a
// request.
void KidozBanner::LoadAd() {
  ScriptLog("LoadAd");
  if (IKidoz* sdk = KidozSdk()) sdk->LoadBanner(false, _bannerPosition);
}

// Show leaves the loaded flag set, so a banner that was hidden can be shown again without a new
// load.
void KidozBanner::Show() {
  if (IsReadyToShow() && !_isShowingNominaly) {
    ScriptLog("Show");
    if (IKidoz* sdk = KidozSdk()) sdk->ShowBanner();
    _isShowingNominaly = true;
    return;
  }
  // Logs the two conditions Show needs, in order: ready, and not yet showing. A loaded banner that
  // is already up gives "Can't Show: True, False".
  ScriptLog(fmt::format("Can't Show: {}, {}", BoolText(IsReadyToShow()), BoolText(!_isShowingNominaly)));
}

void KidozBanner::Hide() {
  if (_isShowingNominaly) {
    ScriptLog("Hide");
    if (IKidoz* sdk = KidozSdk()) sdk->HideBanner();
    _isShowingNominaly = false;
    return;
  }
  // The fixed "False" is the showing flag, which can have no other value at this point.
  ScriptLog("Can't Hide: False");
}

// The result depends on whether the banner was asked to show and on the diagonal measured at Init,
// not on a size reported by the SDK.
engine::Vector2 KidozBanner::GetBannerSize() const {
  return UnityAds::UnityAdsBanner::BannerSizeFor(_isShowingNominaly, _deviceDiagonalInInches);
}

void KidozBanner::OnNoOffers(const std::string& message) {
  CallInMainThread([this, message] { ScriptLog("OnNoOffers: '" + message + "'"); });
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz
