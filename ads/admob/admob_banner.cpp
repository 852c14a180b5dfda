/*
 * Creates a banner view, keeps it hidden until Show, and rebuilds it when a load fails. LoadAd
 * subscribes to the view before requesting an ad, and each handler hands its work to the main
 * thread, where the two state flags change. Show needs a finished load, while Hide and
 * GetBannerSize need a shown banner. A failed load goes through RequestNewAdAfter, which drops the
 * view and later calls LoadAd again.
 */
#include "ads/admob/admob_banner.h"

#include <fmt/format.h>

#include "ads/admob/admob_full_screen_unit.h"
#include "ads/admob/admob_request_creator.h"
#include "engine/core/device.h"

namespace QuorSubmodules::QuorAds {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void AdmobBanner::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                       const QuorCommon::App::AppConfig& appConfig) {
  _mobileStoreConfig = TargetStoreConfig(appConfig);
  SetScriptName("Admob - Banner");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  LoadAd();
}

void AdmobBanner::LoadAd() {
  ScriptLog("LoadAd");
  engine::IMobileAds* sdk = MobileAdsSdk();
  if (!sdk) return;
  const engine::BannerSize size = sdk->AnchoredAdaptiveBannerSize(engine::Screen::width());
  _bannerView = sdk->CreateBannerView(_mobileStoreConfig.Admob_idBanner, size, engine::AdPosition::Top);
  const engine::BannerView* raw = _bannerView.get();
  // Queued notices can run after the view has been destroyed or replaced. Comparing the current
  // view with the one subscribed here drops such late notices; without it they would act on a null
  // or different view.
  auto keeps = [this, raw] { return _bannerView.get() == raw; };
  _loadedToken = _bannerView->OnBannerAdLoaded.Add([this, keeps] {
    CallInMainThread([this, keeps] {
      if (!keeps()) return;
      ScriptLog("OnLoaded - try hide automaticaly");
      // Both load handlers go after the first success. A later load notice would otherwise hide a
      // banner that Show has made visible, and a later failure would destroy it.
      _bannerView->OnBannerAdLoaded.Remove(_loadedToken);
      _bannerView->OnBannerAdLoadFailed.Remove(_failedToken);
      _bannerView->Hide();
      _isLoaded = true;
    });
  });
  _failedToken = _bannerView->OnBannerAdLoadFailed.Add([this, keeps](const engine::AdError& e) {
    // The text is copied because the error is a reference from the SDK's call, while the queued
    // task runs later.
    std::string message = e.message;
    CallInMainThread([this, keeps, message] {
      if (!keeps()) return;
      ScriptLog("OnLoadFailed: '" + message + "'");
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Admob_waitLoadAfterErrorSeconds));
    });
  });
  _openedToken = _bannerView->OnAdFullScreenContentOpened.Add([this] { CallInMainThread([this] { ScriptLog("OnOpened"); }); });
  _closedToken = _bannerView->OnAdFullScreenContentClosed.Add([this] { CallInMainThread([this] { ScriptLog("OnClosed"); }); });
  _paidToken = _bannerView->OnAdPaid.Add([this](const engine::AdValue&) { CallInMainThread([this] { ScriptLog("OnAdPaid"); }); });
  _bannerView->LoadAd(AdmobRequestCreator::Inst().CreateAdRequest(_mobileStoreConfig));
}

void AdmobBanner::Unsubscribe() {
  _bannerView->OnBannerAdLoaded.Remove(_loadedToken);
  _bannerView->OnBannerAdLoadFailed.Remove(_failedToken);
  _bannerView->OnAdFullScreenContentOpened.Remove(_openedToken);
  _bannerView->OnAdFullScreenContentClosed.Remove(_closedToken);
  _bannerView->OnAdPaid.Remove(_paidToken);
}

void AdmobBanner::DestroyView() {
  _isShowingNominaly = false;
  _isLoaded = false;
  if (!_bannerView) return;
  // The tokens belong to this view and LoadAd overwrites them, so they are removed while the view
  // still exists.
  Unsubscribe();
  _bannerView->Destroy();
  _bannerView.reset();
}

void AdmobBanner::RequestNewAdAfter(float seconds) {
  DestroyView();
  // The view is already gone here, but a reload that is waiting keeps its own delay and no second
  // one is queued.
  if (_reloadWait) return;
  _reloadWait = Wait(seconds, [this] {
    LoadAd();
    _reloadWait = {};
  });
}

void AdmobBanner::Show() {
  if (!_isLoaded || _isShowingNominaly) {
    // The two values are loaded and not yet showing: before a load finishes the line ends in
    // "False, True", and for a repeated Show in "True, False".
    ScriptLog(fmt::format("Can't Show: {}, {}", BoolText(IsReadyToShow()), BoolText(!_isShowingNominaly)));
    return;
  }
  ScriptLog("Show");
  _bannerView->Show();
  _isShowingNominaly = true;
}

void AdmobBanner::Hide() {
  if (!_isShowingNominaly) {
    ScriptLog(fmt::format("Can't Hide: {}", BoolText(_isShowingNominaly)));
    return;
  }
  ScriptLog("Hide");
  _bannerView->Hide();
  _isShowingNominaly = false;
}

engine::Vector2 AdmobBanner::GetBannerSize() const {
  // A hidden or missing banner takes no space; a shown one 50 pixels high is reported as 75.
  if (!_bannerView || !_isShowingNominaly) return {0, 0};
  return {_bannerView->GetWidthInPixels(), _bannerView->GetHeightInPixels() + 25.f};
}

void AdmobBanner::Dispose() {
  if (_isShowingNominaly) Hide();
}

}  // namespace QuorSubmodules::QuorAds
