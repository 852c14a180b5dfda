/*
 * Starts the Yandex units once a network is reachable and forwards their app-open requests. Init
 * resolves the services, stores the requested formats and starts the network wait, which ends in
 * InitAds; there the units are chosen and initialised. The container is kept as a plain pointer
 * and has to live until Init has resolved from it.
 */
#include "ads/yandex/yandex_implementation.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

YandexImplementation::YandexImplementation(engine::DiContainer& container)
    : UnitAdsImplementation("Error in {}(AdsType): some Yandex scripts have the same ads type {}"),
      _diContainer(&container) {
  // The provider is kept as a member beside the config pointer taken from it, so it stays alive as
  // long as the config is in use.
  _appConfigProvider = container.Resolve<App::Provider::IAppConfigProvider>();
  if (_appConfigProvider) _appConfig = &_appConfigProvider->AppConfig();
}

void YandexImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _globalCoroutinePlayer = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  _mainThreadExecutor = _diContainer->Resolve<General::IMainThreadExecutor>();
  _appOpenEventDispatcher = _diContainer->Resolve<IAppOpenEventDispatcher>();
  _appOpen.OnAppOpenRequest().Add(this, &YandexImplementation::HandleAppOpenRequest);
  _adsTypes = std::set<AdsType>(adsTypes.begin(), adsTypes.end());
  // The wait runs on the coroutine player; without one InitAds is not reached and no unit starts.
  if (_globalCoroutinePlayer) _cor_waitForInternet.Start(*_globalCoroutinePlayer, [this] { InitAds(); });
}

void YandexImplementation::InitAds() {
  // The orientation is read once the wait is over, and turning the device afterwards does not
  // change the chosen units.
  const engine::ScreenOrientation o = engine::Screen::orientation();
  const bool landscape = o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
  if (landscape)
    UseUnits({&_interstitial, &_reward, &_banner}, _adsTypes);
  else
    UseUnits({&_interstitial, &_reward, &_banner, &_appOpen}, _adsTypes);
  if (!_appConfig) return;
  for (BaseAdScript* unit : _ads) unit->Init(_globalCoroutinePlayer, _mainThreadExecutor, *_appConfig);
}

void YandexImplementation::ShowRewardedInterstitial(std::function<void(bool)> callback) {
  if (callback) callback(false);
  engine::Debug::LogError("Yandex cannot support rewardInterstitial");
}

void YandexImplementation::HideBanner() {
  // The flag counts even when no view has loaded yet: the load handler of the banner reads it and
  // keeps the new view hidden.
  _banner._isShowingNominaly = false;
  if (_banner._banner) _banner._banner->Hide();
}

void YandexImplementation::HandleAppOpenRequest() {
  if (_appOpenEventDispatcher) _appOpenEventDispatcher->DispatchShowEvent(this);
}

void YandexImplementation::Dispose() {
  UnitAdsImplementation::Dispose();
  // Object and method have to match the pair added in Init.
  _appOpen.OnAppOpenRequest().Remove(this, &YandexImplementation::HandleAppOpenRequest);
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
