// AdmobImplementation: the AdMob ad source ("admob" in the priority list). Init waits, polling
// every 0.5 s of real time without limit, until the device has a network and then until the
// consent SDK allows ads, starts the SDK once per process and then initialises only the units
// of the requested formats. Shows go straight to the units. Main thread.
// Shown by tests/admob_implementation_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "ads/admob/admob_banner.h"
#include "ads/admob/admob_interstitial.h"
#include "ads/admob/admob_reward.h"
#include "ads/core/app_open_event_dispatcher.h"
#include "ads/core/init_state.h"
#include "ads/core/unit_ads_implementation.h"
#include "engine/di/fwd.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorAds {

// The AdMob ids of this app; the ids in use come from the store configuration.
struct GoogleMobileAds_Morvent {
  static constexpr const char* appId = "ca-app-pub-0000000000000000~0000000000";
  static constexpr const char* adInterUnitId = "ca-app-pub-0000000000000000/0000000001";
  static constexpr const char* adRewardUnitId = "ca-app-pub-0000000000000000/0000000002";
  static constexpr const char* adOpenUnitId = "ca-app-pub-0000000000000000/0000000003";
};

class AdmobImplementation final
    : public QuorCommon::AdsService::UnitAdsImplementation<AdmobInterstitial, AdmobReward, AdmobBanner, AdmobAppOpen> {
 public:
  // Waits on a routine host until the condition stops asking to wait; one wait at a time.
  class AWaitFor {
   public:
    explicit AWaitFor(std::function<bool()> keepWaiting) : _keepWaiting(std::move(keepWaiting)) {}
    // Ignored (onFinish never called) while a wait runs.
    void Wait(engine::Behaviour& player, std::function<void()> onFinish);
    bool isWaiting() const { return _running; }

   private:
    engine::Routine Run(std::function<void()> onFinish);

    std::function<bool()> _keepWaiting;
    float _timeDelay = 0.5f;  // seconds of real time between tests
    bool _running = false;
    engine::Coroutine _routine;
  };

  explicit AdmobImplementation(engine::DiContainer& container);

  std::string ImplId() const override { return "Admob"; }
  std::string Description() const override { return "AdMob 9.1.1 (UA 4.12.1)"; }
  std::string PriorityId() const override { return "admob"; }
  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowRewardedInterstitial(std::function<void(bool)> closeCallback) override {
    _rewardedInterstitial.Show(std::move(closeCallback));
  }
  void Dispose() override;

  static InitState state() { return _state; }
  // Forgets the SDK start (the engine's reset between runs).
  static void ResetState() { _state = InitState::NotStarted; }

  AdmobReward& reward() { return _reward; }

 private:
  void InitAds(const std::set<AdsType>& types);
  void InitAdmob(std::function<void()> onFinish);
  void HandleAppOpenRequest();

  AdmobRewardedInterstitial _rewardedInterstitial;
  engine::DiContainer* _diContainer;
  std::shared_ptr<QuorCommon::General::GlobalCoroutinePlayer> _globalCoroutinePlayer;
  std::shared_ptr<QuorCommon::General::IMainThreadExecutor> _mainThreadExecutor;
  std::shared_ptr<QuorCommon::AdsService::IAppOpenEventDispatcher> _appOpenEventDispatcher;
  const QuorCommon::App::AppConfig* _appConfig = nullptr;
  std::shared_ptr<QuorCommon::App::Provider::IAppConfigProvider> _appConfigProvider;
  AWaitFor internetReachability;
  AWaitFor canRequestAds;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);

  static inline InitState _state = InitState::NotStarted;
};

}  // namespace QuorSubmodules::QuorAds
