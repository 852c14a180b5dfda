// YandexImplementation: the Yandex ad source ("yandex_standalone" in the priority list). Init
// waits, every 0.5 s of real time without limit, for a reachable network, then starts only the
// units of the requested formats (app-open only when the screen is not in landscape); there is
// no SDK initialisation and no consent. The rewarded interstitial is refused: a given callback
// hears false at once and the refusal is logged as an error. Main thread.
// Shown by tests/yandex_test.cpp.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "ads/core/app_open_event_dispatcher.h"
#include "ads/core/unit_ads_implementation.h"
#include "ads/units/network_wait.h"
#include "ads/yandex/yandex_banner.h"
#include "ads/yandex/yandex_full_screen_units.h"
#include "engine/di/fwd.h"
#include "services/app_config/app_config_provider.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

class YandexImplementation final
    : public UnitAdsImplementation<YandexInterstitial, YandexReward, YandexBanner, YandexAppOpen> {
 public:
  explicit YandexImplementation(engine::DiContainer& container);

  std::string ImplId() const override { return "Yandex"; }
  std::string Description() const override { return "Yandex 7.2.0"; }
  std::string PriorityId() const override { return "yandex_standalone"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override;
  void HideBanner() override;
  void Dispose() override;

  YandexReward& reward() { return _reward; }
  YandexBanner& banner() { return _banner; }
  YandexAppOpen& appOpen() { return _appOpen; }

 private:
  void InitAds();
  void HandleAppOpenRequest();

  engine::DiContainer* _diContainer;
  const App::AppConfig* _appConfig = nullptr;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
  std::shared_ptr<General::GlobalCoroutinePlayer> _globalCoroutinePlayer;
  std::shared_ptr<General::IMainThreadExecutor> _mainThreadExecutor;
  std::shared_ptr<IAppOpenEventDispatcher> _appOpenEventDispatcher;
  std::set<AdsType> _adsTypes;
  NetworkWait _cor_waitForInternet;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
