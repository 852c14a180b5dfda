#include "ads/yandex/yandex_implementation.h"

#include <fmt/format.h>

#include "ads/core/ads_type_name.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "foundation/general/string_xts.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

YandexImplementation::YandexImplementation(engine::DiContainer& container) : _diContainer(&container) {
  _appConfigProvider = container.Resolve<App::Provider::IAppConfigProvider>();
  if (_appConfigProvider) _appConfig = &_appConfigProvider->AppConfig();
}

void YandexImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _globalCoroutinePlayer = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  _mainThreadExecutor = _diContainer->Resolve<General::IMainThreadExecutor>();
  _appOpenEventDispatcher = _diContainer->Resolve<IAppOpenEventDispatcher>();
  _appOpen.OnAppOpenRequest().Add(this, &YandexImplementation::HandleAppOpenRequest);
  _adsTypes = std::set<AdsType>(adsTypes.begin(), adsTypes.end());
  if (_globalCoroutinePlayer) _cor_waitForInternet.Start(*_globalCoroutinePlayer, [this] { InitAds(); });
}

void YandexImplementation::InitAds() {
  std::vector<BaseAdScript*> candidates{&_interstitial, &_reward, &_banner};
  const engine::ScreenOrientation o = engine::Screen::orientation();
  if (o != engine::ScreenOrientation::LandscapeLeft && o != engine::ScreenOrientation::LandscapeRight)
    candidates.push_back(&_appOpen);
  _ads.emplace();
  for (BaseAdScript* unit : candidates)
    if (_adsTypes.count(unit->adsType) != 0) _ads->push_back(unit);
  if (!_appConfig) return;
  for (BaseAdScript* unit : *_ads) unit->Init(_globalCoroutinePlayer, _mainThreadExecutor, *_appConfig);
}

void YandexImplementation::ShowRewardedInterstitial(std::function<void(bool)> callback) {
  if (callback) callback(false);
  engine::Debug::LogError("Yandex cannot support rewardInterstitial");
}

void YandexImplementation::HideBanner() {
  _banner._isShowingNominaly = false;
  if (_banner._banner) _banner._banner->Hide();
}

std::vector<BaseAdScript*> YandexImplementation::UnitsOf(AdsType type, const char* operation) const {
  if (!_ads) return {};
  std::vector<BaseAdScript*> units = BaseAdScript::OfType(*_ads, type);
  if (units.size() > 1)
    Quor_common::General::Extentions::StringXts::LogEditor(fmt::format("Error in {}(AdsType): some Yandex scripts have the same ads type {}", operation,
                                     Quor_common::AdsService::AdsTypeName(type)),
                         engine::Color::red());
  return units;
}

bool YandexImplementation::IsReadyForShow(AdsType type) const {
  return BaseAdScript::FirstReadyToShow(UnitsOf(type, "IsReadyForShow"));
}

bool YandexImplementation::IsExecutionNow(AdsType type) const {
  return BaseAdScript::AnyExecutingNow(UnitsOf(type, "IsExecutionNow"));
}

void YandexImplementation::HandleAppOpenRequest() {
  if (_appOpenEventDispatcher) _appOpenEventDispatcher->DispatchShowEvent(this);
}

void YandexImplementation::Dispose() {
  if (_ads)
    for (BaseAdScript* unit : *_ads) unit->Dispose();
  _appOpen.OnAppOpenRequest().Remove(this, &YandexImplementation::HandleAppOpenRequest);
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
