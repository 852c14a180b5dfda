/*
 * Keeps one SDK banner view going and replaces it as time passes. Init stores the settings and
 * calls Load, which creates a view and subscribes to its notices; these are passed to the main
 * thread, where a loaded view is shown or hidden according to _isShowingNominaly and the refresh
 * loop is started. That flag holds the wish of the caller: it outlives a refresh, while a failed
 * load clears it. Player and executor have to be set before Load, because the handlers and the
 * loop depend on them.
 */
#include "ads/yandex/yandex_banner.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ads/units/network_wait.h"
#include "ads/yandex/yandex_full_screen_units.h"
#include "engine/core/device.h"
#include "engine/core/time.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

// Without an SDK the scale is dpi / 160, the Android rule that one dp is one pixel at 160 dpi: 50
// dp at 320 dpi gives 100 pixels. The cast drops any fraction.
int ScreenUtilsExtensions::ConvertDpToPixels(float dp) {
  engine::yandex::IYandexAds* sdk = YandexSdk();
  const float scale = sdk ? sdk->ScreenScale() : engine::Screen::dpi() / 160.f;
  return static_cast<int>(dp * scale);
}

float YandexBanner::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::dpi();
  const float w = static_cast<float>(engine::Screen::width()) / dpi;
  const float h = static_cast<float>(engine::Screen::height()) / dpi;
  return std::sqrt(w * w + h * h);
}

int YandexBanner::GetBannerHeightForDevice() { return DeviceDiagonalSizeInInches() > 6.5f ? 100 : 50; }

void YandexBanner::Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
                        const App::AppConfig& appConfig) {
  _mobileStoreConfig = StoreConfigOf(appConfig);
  SetScriptName("Yandex - Banner");
  ScriptLog("Init");
  SetCoroutinePlayer(std::move(player));
  SetMaintThreadExecutor(std::move(executor));
  Load();
}

void YandexBanner::Load() {
  engine::yandex::IYandexAds* sdk = YandexSdk();
  if (!sdk) return;
  const int height = GetBannerHeightForDevice();
  const float safeWidth = engine::Screen::safeArea().width;
  _bannerMaxPixelSize = {safeWidth, static_cast<float>(ScreenUtilsExtensions::ConvertDpToPixels(static_cast<float>(height)))};
  _banner = sdk->CreateBanner(_mobileStoreConfig.Yandex_idBanner, sdk->ConvertPixelsToDp(static_cast<int>(safeWidth)),
                              height, engine::yandex::BannerPosition::TopCenter);
  // The handlers name their banner by address: holding it would keep it alive through its own notices.
  engine::yandex::Banner* banner = _banner.get();
  _loadedToken = banner->OnAdLoaded.Add([this, banner] {
    CallInMainThread([this, banner] {
      // A refresh or a failure may have changed _banner before this runs; a notice from the
      // earlier view is then ignored.
      if (banner != _banner.get()) return;
      ScriptLog("Loaded");
      _isLoaded = true;
      _banner->OnAdLoaded.Remove(_loadedToken);
      _banner->OnAdFailedToLoad.Remove(_failedToken);
      if (_isShowingNominaly)
        _banner->Show();
      else
        _banner->Hide();
      // A refresh leads back to this handler, which finds the loop already running and starts no
      // second one.
      if (!_reloadingBanner && player()) {
        ScriptLog("Start to refreshBanner");
        _reloadingBanner = player()->StartCoroutine(RefreshBanner());
      }
    });
  });
  _failedToken = banner->OnAdFailedToLoad.Add([this, banner](const std::string& message) {
    CallInMainThread([this, banner, message] {
      if (banner != _banner.get()) return;
      ScriptLog("OnFailedToLoad: " + message);
      RequestNewAdAfter(static_cast<float>(_mobileStoreConfig.Yandex_waitLoadAfterErrorSeconds));
    });
  });
  banner->LoadAd();
}

void YandexBanner::DestroyBanner() {
  if (!_banner) return;
  _banner->Destroy();
  _banner = nullptr;
}

void YandexBanner::RequestNewAdAfter(float seconds) {
  if (_banner) {
    DestroyBanner();
    // After a failure the next view therefore stays hidden until Show is called again.
    _isShowingNominaly = false;
    _isLoaded = false;
  }
  RequestReloadAfter(seconds, _waitForStartLoadCoroutine, [this] { Load(); });
}

void YandexBanner::Show() {
  if (IsReadyToShow() && !_isShowingNominaly) {
    ScriptLog("Shown");
    _isShowingNominaly = true;
    if (_banner) _banner->Show();
    return;
  }
  // The value is readiness, so "True" here means that the banner was already nominally shown.
  ScriptLog(fmt::format("Can't Show: {}", IsReadyToShow() ? "True" : "False"));
}

void YandexBanner::Hide() {
  _isShowingNominaly = false;
  if (_banner) _banner->Hide();
}

// A banner hidden when the count ends makes the loop idle; the next Show then leads straight to a
// replacement, without a new count.
engine::Routine YandexBanner::RefreshBanner() {
  while (true) {
    float count = refreshRate;
    while (count > 0) {
      co_await engine::NextFrame();
      count -= engine::Time::deltaTime();
    }
    while (!_isShowingNominaly) co_await engine::NextFrame();
    UpdateExistsBanner();
  }
}

void YandexBanner::UpdateExistsBanner() {
  ScriptLog("Updating exist banner");
  DestroyBanner();
  Load();
}

engine::Vector2 YandexBanner::GetBannerSize() const {
  ScriptLog(fmt::format("BannerSize: ({}, {})", _bannerMaxPixelSize.x, _bannerMaxPixelSize.y));
  return _bannerMaxPixelSize;
}

void YandexBanner::Dispose() {
  StopRoutine(_reloadingBanner);
  if (_banner) {
    DestroyBanner();
    _isShowingNominaly = false;
    _isLoaded = false;
  }
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
