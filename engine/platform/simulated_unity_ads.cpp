/*
 * Imitates an ad SDK that answers through listener pointers and banner callbacks. Initialize
 * stores its listener and a due time, and Tick gives the answer directly; load, show and banner
 * answers are posted to the SDK thread instead. Loads are refused until initialisation has
 * succeeded. A full-screen show occupies the shown_ slot until Tick or CloseShownAd ends it.
 * Listeners are kept as raw pointers, so they must stay alive until their answer has come.
 */
#include "engine/platform/simulated_unity_ads.h"

#include <utility>

#include "engine/core/current.h"
#include "engine/net/network_status.h"

namespace engine {

using detail::SdkNow;

namespace unityads {

// The switch has no default label, so a compiler that checks enum switches can report a missing
// enumerator; the final return covers values outside the enum.
const char* Name(InitializationError e) {
  switch (e) {
    case InitializationError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case InitializationError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case InitializationError::AD_BLOCKER_DETECTED: return "AD_BLOCKER_DETECTED";
  }
  return "";
}

const char* Name(LoadError e) {
  switch (e) {
    case LoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
    case LoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    case LoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case LoadError::NO_FILL: return "NO_FILL";
    case LoadError::TIMEOUT: return "TIMEOUT";
  }
  return "";
}

const char* Name(ShowError e) {
  switch (e) {
    case ShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
    case ShowError::NOT_READY: return "NOT_READY";
    case ShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
    case ShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
    case ShowError::NO_CONNECTION: return "NO_CONNECTION";
    case ShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
  }
  return "";
}

}  // namespace unityads

SimulatedUnityAds::SimulatedUnityAds(detail::SdkThread& thread, detail::SimulatedNetworkConfig config)
    : thread_(thread), config_(config) {}

void SimulatedUnityAds::Initialize(const std::string& gameId, bool testMode,
                                   unityads::IInitializationListener* listener) {
  ++initializeCalls_;
  gameId_ = gameId;
  testMode_ = testMode;
  initListener_ = listener;
  // A second call before the answer replaces the listener and restarts the wait, so one answer
  // comes for both.
  initDue_ = SdkNow() + config_.latency;
}

void SimulatedUnityAds::Load(const std::string& placementId, unityads::ILoadListener* listener) {
  loads_.push_back(placementId);
  const bool reachable = Current<NetworkStatus>().isReachable();
  const bool filled = initialized_ && reachable && detail::Fills(config_.fill);
  // The causes are ranked: not initialised first, then offline, then no fill. The message below
  // uses the same order, so the two must change together. When the load is filled, both go unused.
  const unityads::LoadError error = !initialized_ ? unityads::LoadError::INITIALIZE_FAILED
                                    : reachable   ? unityads::LoadError::NO_FILL
                                                  : unityads::LoadError::INTERNAL_ERROR;
  const std::string message = !initialized_ ? "Not initialized." : reachable ? "No fill." : "Network error.";
  thread_.Post(SdkNow() + config_.latency, [listener, placementId, filled, error, message] {
    if (!listener) return;
    if (filled)
      listener->OnAdLoaded(placementId);
    else
      listener->OnAdFailedToLoad(placementId, error, message);
  });
}

void SimulatedUnityAds::Show(const std::string& placementId, unityads::IShowListener* listener) {
  const double now = SdkNow();
  // One ad at a time: a show while another is open fails like a configured failure and leaves the
  // open ad alone. The placement is not checked against earlier loads.
  if (config_.showFail || shown_.shown()) {
    thread_.Post(now, [listener, placementId] {
      if (listener) listener->OnShowFailure(placementId, unityads::ShowError::VIDEO_PLAYER_ERROR, "Simulated show failure.");
    });
    return;
  }
  thread_.Post(now, [listener, placementId] {
    if (listener) listener->OnShowStart(placementId);
  });
  shown_.Show(now, config_.showTime, [this, listener, placementId] {
    const unityads::ShowCompletionState state =
        endNext_.value_or(config_.reward ? unityads::ShowCompletionState::COMPLETED : unityads::ShowCompletionState::SKIPPED);
    endNext_.reset();
    thread_.Post(SdkNow(), [listener, placementId, state] {
      if (listener) listener->OnShowComplete(placementId, state);
    });
  });
}

bool SimulatedUnityAds::CloseShownAd(unityads::ShowCompletionState state) {
  // Set before the close because the show's callback reads it. The reset afterwards matters when
  // no ad was open: without it the state would decide how a later show ends.
  endNext_ = state;
  const bool closed = shown_.CloseShown();
  endNext_.reset();
  return closed;
}

void SimulatedUnityAds::BannerLoad(const std::string& placementId, unityads::BannerLoadOptions options) {
  loads_.push_back(placementId);
  const bool filled = initialized_ && Current<NetworkStatus>().isReachable() && detail::Fills(config_.fill);
  thread_.Post(SdkNow() + config_.latency, [this, filled, options = std::move(options)] {
    // Set when the answer is delivered and before the callback, so a load callback already finds
    // the banner loaded. A failed load clears the flag, even after an earlier success.
    bannerLoaded_ = filled;
    if (filled && options.loadCallback) options.loadCallback();
    if (!filled && options.errorCallback) options.errorCallback("No fill.");
  });
}

void SimulatedUnityAds::BannerShow(const std::string& /*placementId*/, unityads::BannerShowOptions options) {
  // Without a loaded banner the call ends silently, with neither callback kept nor run.
  if (!bannerLoaded_) return;
  bannerVisible_ = true;
  bannerHide_ = options.hideCallback;
  thread_.Post(SdkNow(), [show = std::move(options.showCallback)] {
    if (show) show();
  });
}

void SimulatedUnityAds::BannerHide(bool destroy) {
  // Done before the visibility check, so destroying a hidden banner also unloads it.
  if (destroy) bannerLoaded_ = false;
  if (!bannerVisible_) return;
  bannerVisible_ = false;
  thread_.Post(SdkNow(), [hide = std::move(bannerHide_)] {
    if (hide) hide();
  });
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  bannerHide_ = nullptr;
}

void SimulatedUnityAds::Tick(double now) {
  shown_.Tick(now);
  if (initDue_ < 0 || now < initDue_) return;
  // Cleared before the listener is called, so an Initialize from inside it can set a new due time.
  initDue_ = -1;
  // As the SDK does, an empty game id is refused.
  const bool validId = !gameId_.empty();
  // Updated before the listener runs, and also without one, so a load started from the listener
  // sees the new state. An empty id is reported as INVALID_ARGUMENT even if initFail is set too.
  initialized_ = validId && !config_.initFail;
  if (!initListener_) return;
  if (initialized_)
    initListener_->OnInitializationComplete();
  else if (!validId)
    initListener_->OnInitializationFailed(unityads::InitializationError::INVALID_ARGUMENT, "Game id is empty.");
  else
    initListener_->OnInitializationFailed(unityads::InitializationError::INTERNAL_ERROR, "Simulated initialisation failure.");
}

}  // namespace engine
