/*
 * Runs the load, show and reload cycle of a full-screen ad for the derived units. LoadAd asks the
 * SDK for an ad, and the answer reaches OnLoadResult on the main thread, which either keeps the ad
 * and subscribes to it or schedules a reload. ShowKeptAd displays the kept ad, after which its
 * notices lead to the derived OnClosed or OnFailedToOpen. The derived class supplies the unit id
 * and decides what follows a close.
 */
#include "ads/admob/admob_full_screen_unit.h"

#include <utility>

#include "ads/admob/admob_request_creator.h"
#include "engine/core/current.h"

namespace QuorSubmodules::QuorAds {

const QuorCommon::App::MobileStoreConfig& TargetStoreConfig(const QuorCommon::App::AppConfig& appConfig) {
  return appConfig.MobileStoreConfigs.at(QuorCommon::StoreImplementations::Stores::TargetStore::StoreId());
}

engine::IMobileAds* MobileAdsSdk() { return engine::CurrentSlot<engine::IMobileAds>::instance; }

AdmobFullScreenUnit::AdmobFullScreenUnit(AdsType type, engine::AdFormat format, std::string formatName)
    : BaseAdScript(type), _format(format), _formatName(std::move(formatName)) {}

void AdmobFullScreenUnit::CommonInit(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                                     const QuorCommon::App::AppConfig& appConfig, bool load) {
  // The configuration and the executor must be in place before LoadAd: the request reads its unit
  // id from the configuration, and the answer is delivered through the executor.
  _mobileStoreConfig = TargetStoreConfig(appConfig);
  SetScriptName("Admob - " + _formatName);
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  if (load) LoadAd();
}

void AdmobFullScreenUnit::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                               const QuorCommon::App::AppConfig& appConfig) {
  CommonInit(std::move(player), std::move(executor), appConfig, true);
}

bool AdmobFullScreenUnit::IsReadyToShow() const { return _ad && _ad->CanShowAd(); }

void AdmobFullScreenUnit::LoadAd() {
  ScriptLog("LoadAd");
  engine::IMobileAds* sdk = MobileAdsSdk();
  if (!sdk) return;
  sdk->Load(_format, UnitId(), AdmobRequestCreator::Inst().CreateAdRequest(_mobileStoreConfig),
            [this](std::shared_ptr<engine::FullScreenAd> ad, std::optional<engine::AdError> error) {
              // SDK thread: only the arguments are captured.
              std::string text = error ? error->message : "null";
              // The lambda is mutable so that the captured ad can be moved on to OnLoadResult
              // instead of being copied.
              CallInMainThread([this, ad = std::move(ad), text = std::move(text)]() mutable {
                OnLoadResult(std::move(ad), text);
              });
            });
}

void AdmobFullScreenUnit::OnLoadResult(std::shared_ptr<engine::FullScreenAd> ad, const std::string& error) {
  // A missing ad decides that the load failed, not the error. With neither ad nor error, the log
  // reads "OnLoadFail: 'null'".
  if (!ad) {
    ScriptLog("OnLoadFail: '" + error + "'");
    DestroyAd();
    RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterErrorSeconds));
    return;
  }
  ScriptLog("OnLoaded");
  // The previous ad is released before the tokens below are overwritten, since DestroyAd needs the
  // old tokens to unsubscribe from it.
  DestroyAd();
  _ad = std::move(ad);
  // The raw pointer serves only as an identity for Keeps and is not dereferenced, so the handlers
  // do not own the ad they are attached to.
  const engine::FullScreenAd* raw = _ad.get();
  _openedToken = _ad->OnAdFullScreenContentOpened.Add([this, raw] {
    CallInMainThread([this, raw] {
      if (!Keeps(raw)) return;
      ScriptLog("OnOpened");
      _isShowing = true;
    });
  });
  _failedToken = _ad->OnAdFullScreenContentFailed.Add([this, raw](const engine::AdError& e) {
    std::string message = e.message;
    CallInMainThread([this, raw, message] {
      if (Keeps(raw)) OnFailedToOpen(message);
    });
  });
  _closedToken = _ad->OnAdFullScreenContentClosed.Add([this, raw] {
    CallInMainThread([this, raw] {
      if (Keeps(raw)) OnClosed();
    });
  });
}

// The caller must have checked IsReadyToShow, because _ad is used here without a null test. An
// empty handler selects the plain Show.
void AdmobFullScreenUnit::ShowKeptAd(std::function<void()> onRewardOnMainThread) {
  ScriptLog("Show");
  if (!onRewardOnMainThread) {
    _ad->Show();
    return;
  }
  const engine::FullScreenAd* raw = _ad.get();
  _ad->Show([this, raw, onReward = std::move(onRewardOnMainThread)](const engine::AdReward&) {
    CallInMainThread([this, raw, onReward] {
      // The reward counts while this ad is still kept; after DestroyAd the comparison fails and
      // the handler is not called.
      if (Keeps(raw)) onReward();
    });
  });
}

void AdmobFullScreenUnit::DestroyAd() {
  if (!_ad) return;
  _ad->OnAdFullScreenContentOpened.Remove(_openedToken);
  _ad->OnAdFullScreenContentFailed.Remove(_failedToken);
  _ad->OnAdFullScreenContentClosed.Remove(_closedToken);
  _ad->Destroy();
  _ad.reset();
}

void AdmobFullScreenUnit::RequestNewAdAfter(float seconds) {
  DestroyAd();
  if (_reloadWait) return;
  _reloadWait = Wait(seconds, [this] {
    LoadAd();
    // Clearing the handle lets the next RequestNewAdAfter schedule a reload; while it is set,
    // further requests return early.
    _reloadWait = {};
  });
}

}  // namespace QuorSubmodules::QuorAds
