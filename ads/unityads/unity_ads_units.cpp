/*
 * Loads and shows Unity Ads interstitials, rewarded ads and banners, and turns the SDK's notices
 * into flags, log lines and callback answers. A full-screen unit goes round a loop: LoadAd,
 * OnAdLoaded, Show, then Completed or Failed, and after a delay LoadAd again. The banner has a
 * path of its own, with lambdas in place of listeners and no reload. State changed by a notice is
 * changed inside CallInMainThread, so the flags are read and written on one thread.
 */
#include "ads/unityads/unity_ads_units.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ads/units/network_wait.h"
#include "engine/core/current.h"
#include "engine/core/device.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds {

using namespace engine::unityads;

// May be null, so each caller tests the result before using it.
engine::unityads::IUnityAds* UnityAdsSdk() { return engine::CurrentSlot<engine::unityads::IUnityAds>::instance; }

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// LoadAd comes last: it takes the placement id from the store configuration, logs under the script
// name, and its answer needs the executor.
void UnityAdsFullScreenUnit::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                                  const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("UnityAds - " + _formatName);
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  LoadAd();
}

void UnityAdsFullScreenUnit::LoadAd() {
  if (_isLoaded) return;
  ScriptLog("LoadAd");
  if (IUnityAds* sdk = UnityAdsSdk()) sdk->Load(PlacementId(), this);
}

void UnityAdsFullScreenUnit::RequestNewAdAfter(float seconds) {
  // LoadAd tests the loaded flag again when the wait ends, so a reload that has become needless
  // does nothing.
  RequestReloadAfter(seconds, _waitForStartLoadCoroutine, [this] { LoadAd(); });
}

void UnityAdsFullScreenUnit::OnAdLoaded(const std::string& /*placementId*/) {
  CallInMainThread([this] {
    ScriptLog("OnLoaded");
    _isLoaded = true;
  });
}

void UnityAdsFullScreenUnit::OnAdFailedToLoad(const std::string& placementId, LoadError error,
                                              const std::string& message) {
  // Built before the hand-over, because the arguments are references that may be gone when the
  // main thread runs the lambda. The lambda carries its own copy.
  const std::string text = placementId + " - " + Name(error) + " - " + message;
  CallInMainThread([this, text] {
    ScriptLog("OnLoadFail: '" + text + "'");
    RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.UnityAds_waitLoadAfterErrorSeconds));
  });
}

// Only checks and logs; the Show methods clear the loaded flag themselves, once the callback is
// stored.
bool UnityAdsFullScreenUnit::ShowLoaded() {
  if (!IsReadyToShow()) return false;
  ScriptLog("Show");
  return true;
}

void UnityAdsFullScreenUnit::OnShowStart(const std::string& /*placementId*/) {
  CallInMainThread([this] {
    ScriptLog("OnOpened");
    // Set by the SDK's start notice and not by Show, so IsExecutingNow stays false between the
    // two.
    _isShowing = true;
  });
}

void UnityAdsFullScreenUnit::OnShowComplete(const std::string& /*placementId*/, ShowCompletionState state) {
  CallInMainThread([this, state] { Completed(state); });
}

void UnityAdsFullScreenUnit::OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) {
  const std::string text = placementId + " - " + Name(error) + " - " + message;
  CallInMainThread([this, text] {
    ScriptLog("OnFailedToOpen: '" + text + "'");
    _isShowing = false;
    // Failed answers the waiting callback, and only then is the reload asked for.
    Failed();
    RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.UnityAds_waitLoadAfterErrorSeconds));
  });
}

// With nothing loaded the callback is neither stored nor called, and one still waiting from an
// earlier show is kept. Callers check IsReadyToShow first.
void UnityAdsInterstitial::Show(std::function<void()> callback) {
  if (!ShowLoaded()) return;
  _callOnClose = std::move(callback);
  _isLoaded = false;
  if (IUnityAds* sdk = UnityAdsSdk()) sdk->Show(PlacementId(), this);
}

void UnityAdsInterstitial::Completed(ShowCompletionState /*state*/) {
  ScriptLog("OnClosed");
  _isShowing = false;
  AnswerOnce(_callOnClose);
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.UnityAds_waitLoadAfterNormalSeconds));
}

void UnityAdsInterstitial::Failed() { AnswerOnce(_callOnClose); }

void UnityAdsReward::Show(std::function<void(bool)> callback) {
  if (!ShowLoaded()) return;
  _callOnClose = std::move(callback);
  // Cleared before the SDK call, so the unit is not ready from this moment and a second Show is
  // turned away.
  _isLoaded = false;
  if (IUnityAds* sdk = UnityAdsSdk()) sdk->Show(PlacementId(), this);
}

void UnityAdsReward::Completed(ShowCompletionState state) {
  // SKIPPED and UNKNOWN both count as no reward.
  const bool gain = state == ShowCompletionState::COMPLETED;
  ScriptLog(fmt::format("OnClosed: gain={}", BoolText(gain)));
  _isShowing = false;
  AnswerOnce(_callOnClose, gain);
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.UnityAds_waitLoadAfterNormalSeconds));
}

void UnityAdsReward::Failed() { AnswerOnce(_callOnClose, false); }

// A 1080 x 1920 screen at 480 dpi measures 2.25 by 4 inches, so the result is sqrt(5.06 + 16),
// about 4.59. The dpi must be above zero.
float UnityAdsBanner::DeviceDiagonalInInches() {
  const float dpi = engine::Screen::dpi();
  const float w = static_cast<float>(engine::Screen::width()) / dpi;
  const float h = static_cast<float>(engine::Screen::height()) / dpi;
  return std::sqrt(w * w + h * h);
}

engine::Vector2 UnityAdsBanner::BannerSizeFor(bool shown, float diagonalInches) {
  if (!shown) return {0, 0};
  // The comparison is strict, so exactly 6.5 inches still takes 50 dp. At 480 dpi that is 480 /
  // 160 x 50 = 150 pixels.
  const float dp = diagonalInches > 6.5f ? 90.f : 50.f;
  return {static_cast<float>(engine::Screen::width()), engine::Screen::dpi() / 160.f * dp};
}

void UnityAdsBanner::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                          const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("UnityAds - Banner");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  _bannerPosition = BannerPosition::TOP_CENTER;
  // Measured once here, while BannerSizeFor reads the width and dpi anew at each call.
  _deviceDiagonalInInches = DeviceDiagonalInInches();
  if (IUnityAds* sdk = UnityAdsSdk()) sdk->BannerSetPosition(_bannerPosition);
  LoadAd();
}

void UnityAdsBanner::LoadAd() {
  ScriptLog("LoadAd");
  IUnityAds* sdk = UnityAdsSdk();
  if (!sdk) return;
  BannerLoadOptions options;
  options.loadCallback = [this] {
    CallInMainThread([this] {
      ScriptLog("OnLoaded");
      _isLoaded = true;
    });
  };
  options.errorCallback = [this](const std::string& message) {
    // Only logs: the loaded flag stays false and no reload is asked for.
    CallInMainThread([this, message] { ScriptLog("OnLoadFailed: '" + message + "'"); });
  };
  sdk->BannerLoad(_mobileStoreConfig.UnityAds_idBanner, std::move(options));
}

// Two flags are kept apart: _isShowingNominaly is what was asked for and decides whether Show and
// Hide act and what size is reported; _isShowingReal follows the SDK's own show and hide notices.
void UnityAdsBanner::Show() {
  if (IsReadyToShow() && !_isShowingNominaly) {
    ScriptLog("Show");
    BannerShowOptions options;
    options.clickCallback = [] {};
    options.showCallback = [this] {
      CallInMainThread([this] {
        _isShowingReal = true;
        ScriptLog("real SHOWNED");
      });
    };
    options.hideCallback = [this] {
      CallInMainThread([this] {
        _isShowingReal = false;
        ScriptLog("real HIDDEN");
      });
    };
    if (IUnityAds* sdk = UnityAdsSdk()) sdk->BannerShow(_mobileStoreConfig.UnityAds_idBanner, std::move(options));
    _isShowingNominaly = true;
    return;
  }
  // The two values are the two conditions above, so a second Show of a loaded banner logs "Can't
  // Show: True, False".
  ScriptLog(fmt::format("Can't Show: {}, {}", BoolText(IsReadyToShow()), BoolText(!_isShowingNominaly)));
}

void UnityAdsBanner::Hide() {
  if (_isShowingNominaly) {
    ScriptLog("Hide");
    if (IUnityAds* sdk = UnityAdsSdk()) sdk->BannerHide(false);
    // The loaded flag is left alone, so the banner can be shown again without a new load.
    _isShowingNominaly = false;
    return;
  }
  ScriptLog("Can't Hide: False");
}

engine::Vector2 UnityAdsBanner::GetBannerSize() const { return BannerSizeFor(_isShowingNominaly, _deviceDiagonalInInches); }

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds
