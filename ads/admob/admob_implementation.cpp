/*
 * Brings up the AdMob SDK and its units in a fixed order: network, consent, SDK start, unit
 * initialisation. Init chains the two waits, InitAds selects the requested units, and InitAdmob
 * starts the SDK and then calls back on the main thread to initialise them. The start state is
 * static and so shared by all instances, which lets just one of them start the SDK until
 * ResetState. App-open requests from the unit are passed to the event dispatcher.
 */
#include "ads/admob/admob_implementation.h"

#include <stdexcept>
#include <utility>

#include "ads/admob/admob_request_creator.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "engine/net/network_status.h"
#include "engine/platform/consent_information.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorAds {

void AdmobImplementation::AWaitFor::Wait(engine::Behaviour& player, std::function<void()> onFinish) {
  if (_running) return;
  // The flag is set before the routine starts, so that a routine which finishes during
  // StartCoroutine is not marked as running again afterwards.
  _running = true;
  _routine = player.StartCoroutine(Run(std::move(onFinish)));
  // An empty handle with the flag still set is treated as a routine that did not start; the flag
  // is released so that a later Wait can try again.
  if (!_routine && _running) _running = false;
}

engine::Routine AdmobImplementation::AWaitFor::Run(std::function<void()> onFinish) {
  while (_keepWaiting()) co_await engine::WaitForSecondsRealtime(_timeDelay);
  // The state is cleared before the callback, so onFinish may begin a new Wait on this same
  // object.
  _running = false;
  _routine = {};
  if (onFinish) onFinish();
}

// Both conditions answer "keep waiting", the reverse of what their names suggest:
// internetReachability yields true while the network is unreachable, and canRequestAds yields true
// while ads may not be requested.
AdmobImplementation::AdmobImplementation(engine::DiContainer& container)
    : _diContainer(&container),
      internetReachability([] { return !engine::Current<engine::NetworkStatus>().isReachable(); }),
      canRequestAds([] {
        engine::IConsentInformation* consent = engine::CurrentSlot<engine::IConsentInformation>::instance;
        // A missing consent SDK means waiting on, not permission.
        return consent == nullptr || !consent->CanRequestAds();
      }) {
  _appConfigProvider = container.Resolve<QuorCommon::App::Provider::IAppConfigProvider>();
  if (_appConfigProvider) _appConfig = &_appConfigProvider->AppConfig();
}

void AdmobImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _globalCoroutinePlayer = _diContainer->Resolve<QuorCommon::General::GlobalCoroutinePlayer>();
  _mainThreadExecutor = _diContainer->Resolve<QuorCommon::General::IMainThreadExecutor>();
  _appOpenEventDispatcher = _diContainer->Resolve<QuorCommon::AdsService::IAppOpenEventDispatcher>();
  _appOpen.OnAppOpenRequest().Add(this, &AdmobImplementation::HandleAppOpenRequest);
  // The set drops duplicate formats and is copied into the callbacks, which can run after the
  // caller's vector is gone.
  std::set<AdsType> types(adsTypes.begin(), adsTypes.end());
  if (!_globalCoroutinePlayer) return;
  internetReachability.Wait(*_globalCoroutinePlayer, [this, types] {
    canRequestAds.Wait(*_globalCoroutinePlayer, [this, types] { InitAds(types); });
  });
}

void AdmobImplementation::InitAds(const std::set<AdsType>& types) {
  engine::Debug::Log("AdmobImplementation Init");
  UseUnits({&_interstitial, &_reward, &_banner, &_rewardedInterstitial, &_appOpen}, types);
  InitAdmob([this] {
    for (BaseAdScript* unit : _ads) unit->Init(_globalCoroutinePlayer, _mainThreadExecutor, *_appConfig);
  });
}

void AdmobImplementation::InitAdmob(std::function<void()> onFinish) {
  if (_state != InitState::NotStarted) throw std::logic_error("AdMob init error!");
  _state = InitState::Started;
  engine::IMobileAds* sdk = MobileAdsSdk();
  std::optional<engine::RequestConfiguration> configuration =
      AdmobRequestCreator::Inst().CreateRequestConfiguration(TargetStoreConfig(*_appConfig));
  if (!configuration) engine::Debug::LogError("InitAdmob RequestConfiguration == NULL");
  if (!sdk) return;
  if (configuration) sdk->SetRequestConfiguration(*configuration);
  // onFinish uses this adapter, which may be destroyed before the SDK answers. The weak pointer
  // expires together with _alive, and the queued step then does nothing. The executor is copied so
  // that the SDK's callback needs no member.
  std::weak_ptr<int> alive = _alive;
  auto executor = _mainThreadExecutor;
  sdk->Initialize([alive, executor, onFinish = std::move(onFinish)] {
    // Any thread: only the next step is queued.
    executor->ExecuteInMainThread([alive, onFinish] {
      if (alive.expired()) return;
      _state = InitState::Finished;
      if (onFinish) onFinish();
    });
  });
}

void AdmobImplementation::HandleAppOpenRequest() {
  if (_appOpenEventDispatcher) _appOpenEventDispatcher->DispatchShowEvent(this);
}

void AdmobImplementation::Dispose() {
  UnitAdsImplementation::Dispose();
  _appOpen.OnAppOpenRequest().Remove(this, &AdmobImplementation::HandleAppOpenRequest);
}

}  // namespace QuorSubmodules::QuorAds
