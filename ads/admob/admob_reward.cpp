/*
 * Shows ads that can earn a reward and reports the outcome through the close callback. Show clears
 * the earned flag, the reward notice sets it, and the close handling passes it on before dropping
 * the ad and scheduling a reload.
 */
#include "ads/admob/admob_reward.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace QuorSubmodules::QuorAds {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void AdmobRewardedInterstitial::Show(std::function<void(bool)> closeCallback) {
  if (!IsReadyToShow()) return;
  _onClose = std::move(closeCallback);
  // The reset must precede the show, or a reward earned with the previous ad would be reported for
  // this one.
  _isPlayerEarnReward = false;
  ShowKeptAd([this] {
    ScriptLog("OnEarnedReward ");
    _isPlayerEarnReward = true;
  });
}

void AdmobRewardedInterstitial::OnClosed() {
  ScriptLog(fmt::format("OnClosed: gain={}", BoolText(_isPlayerEarnReward)));
  _isShowing = false;
  if (_onClose) _onClose(_isPlayerEarnReward);
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterNormalSeconds));
}

void AdmobRewardedInterstitial::OnFailedToOpen(const std::string& message) {
  ScriptLog("OnFailedToOpen: '" + message + "'");
  _isShowing = false;
  if (_onClose) _onClose(false);
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterErrorSeconds));
}

void AdmobReward::OnClosed() {
  // The ad stays kept and _isShowing stays true until HandleOnClose runs. That lets a late reward
  // notice still pass the Keeps test and set the flag.
  HandOverAfterLateReward("OnClosed: ", _isPlayerEarnReward, [this] { HandleOnClose(); });
}

void AdmobReward::HandleOnClose() {
  ScriptLog(fmt::format("HandleOnClose: gain={}", BoolText(_isPlayerEarnReward)));
  _isShowing = false;
  if (_onClose) _onClose(_isPlayerEarnReward);
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterNormalSeconds));
}

void AdmobReward::OnFailedToOpen(const std::string& message) {
  ScriptLog("OnFailedToOpen: " + message);
  _isShowing = false;
  // A failed opening reports false at once, without waiting for a late reward.
  if (_onClose) _onClose(false);
  DestroyAd();
  RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterErrorSeconds));
}

}  // namespace QuorSubmodules::QuorAds
