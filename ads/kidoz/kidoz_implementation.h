// KidozImplementation: the Kidoz source ("kidoz_standalone" in the priority list). Init waits,
// every 0.5 s of real time without limit, for a reachable network, chooses the units of the
// requested formats and initialises the SDK once per process (a second start throws "Kidoz init
// error!") with the store's publisher id and security token (never logged); an empty publisher
// id fails without calling the SDK. The units start at the SDK's success notice; an error is
// only logged. App-open is answered at once; the rewarded interstitial is refused by throwing.
// Main thread (the SDK's initialisation notices included). Shown by tests/kidoz_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/core/init_state.h"
#include "ads/core/unit_ads_implementation.h"
#include "ads/kidoz/kidoz_units.h"
#include "ads/units/network_wait.h"
#include "engine/di/fwd.h"
#include "services/app_config/app_config_provider.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz {

using InitState = QuorAds::InitState;

class KidozImplementation final : public UnitAdsImplementation<KidozInterstitial, KidozReward, KidozBanner> {
 public:
  explicit KidozImplementation(engine::DiContainer& container);
  ~KidozImplementation() override;

  std::string ImplId() const override { return "Kidoz"; }
  std::string Description() const override { return "Standalone 8.9.7"; }
  std::string PriorityId() const override { return "kidoz_standalone"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override;

  void OnInitSucces(const std::string& value);
  void OnInitError(const std::string& message);

  static InitState state() { return _state; }
  static void ResetState() { _state = InitState::NotStarted; }
  KidozReward& reward() { return _reward; }
  KidozInterstitial& interstitial() { return _interstitial; }
  KidozBanner& banner() { return _banner; }

 private:
  void InitAds();
  void InitKidoz(std::function<void()> onFinish);
  void Unsubscribe();

  engine::DiContainer* _diContainer;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
  const App::AppConfig* _appConfig = nullptr;
  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<General::GlobalCoroutinePlayer> _globalCoroutinePlayer;
  std::shared_ptr<General::IMainThreadExecutor> _mainThreadExecutor;
  std::set<AdsType> _adsTypes;
  bool _isInitedAready = false;
  std::function<void()> _onFinish;
  NetworkWait _cor_waitForInternet;
  engine::kidoz::IKidoz* _sdk = nullptr;  // the SDK subscribed to
  std::uint64_t _successToken = 0;
  std::uint64_t _errorToken = 0;

  static inline InitState _state = InitState::NotStarted;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz
