// UnityAdsImplementation: the Unity Ads source ("unityads_standalone" in the priority list). Init
// waits, every 0.5 s of real time without limit, for a reachable network, chooses the units of
// the requested formats, initialises the SDK once per process (a second start throws "UnityAds
// init error!") with the store's game id and test mode, and starts the units once: at the SDK's
// completion notice or when a per-frame poll sees it initialised, whichever comes first. A
// failure is only logged. App-open is answered at once; the rewarded interstitial is refused by
// throwing. Main thread (the SDK's initialisation notices included). Shown by tests/unity_ads_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/core/init_state.h"
#include "ads/core/unit_ads_implementation.h"
#include "ads/units/network_wait.h"
#include "ads/unityads/unity_ads_units.h"
#include "engine/di/fwd.h"
#include "engine/platform/unity_ads.h"
#include "services/app_config/app_config_provider.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds {

using InitState = QuorAds::InitState;

class UnityAdsImplementation final : public UnitAdsImplementation<UnityAdsInterstitial, UnityAdsReward, UnityAdsBanner>,
                                     public engine::unityads::IInitializationListener {
 public:
  explicit UnityAdsImplementation(engine::DiContainer& container);

  std::string ImplId() const override { return "UnityAds"; }
  std::string Description() const override;
  std::string PriorityId() const override { return "unityads_standalone"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override;

  void OnInitializationComplete() override;
  void OnInitializationFailed(engine::unityads::InitializationError error, const std::string& message) override;

  static InitState state() { return _state; }
  static void ResetState() { _state = InitState::NotStarted; }
  UnityAdsReward& reward() { return _reward; }
  UnityAdsBanner& banner() { return _banner; }

 private:
  void InitAds();
  void InitUnityAds(std::function<void()> onFinish);
  void Complete();
  engine::Routine WaitInit();

  engine::DiContainer* _diContainer;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
  const App::AppConfig* _appConfig = nullptr;
  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<General::GlobalCoroutinePlayer> _globalCoroutinePlayer;
  std::shared_ptr<General::IMainThreadExecutor> _mainThreadExecutor;
  mutable std::string _version_val;
  std::set<AdsType> _adsTypes;
  bool _isInitedAready = false;
  std::function<void()> _onFinish;
  engine::Coroutine _cor_waitInit;
  NetworkWait _cor_waitForInternet;

  static inline InitState _state = InitState::NotStarted;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds
