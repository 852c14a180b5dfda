/*
 * Brings up the Unity Ads SDK and then the units of the requested formats. Init waits for the
 * network and passes to InitAds, which chooses the units and hands InitUnityAds a callback that
 * starts them. Both the SDK's completion notice and the WaitInit poll end in Complete, which runs
 * that callback once. The static _state guards the start across all instances, while
 * _isInitedAready guards the completion of this one.
 */
#include "ads/unityads/unity_ads_implementation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds {

UnityAdsImplementation::UnityAdsImplementation(engine::DiContainer& container)
    : UnitAdsImplementation("Error in {}(AdsType): few UnityAds scripts have ads type {}"), _diContainer(&container) {
  _appConfigProvider = container.Resolve<App::Provider::IAppConfigProvider>();
  // Points into the provider's own configuration, so _appConfigProvider is kept as a member for as
  // long as the pointer is used.
  if (_appConfigProvider) _appConfig = &_appConfigProvider->AppConfig();
  if (const App::MobileStoreConfig* store = _appConfig ? FindStoreConfig(*_appConfig) : nullptr)
    _mobileStoreConfig = *store;
  else
    engine::Debug::LogError("UnityAdsImplementation: the app configuration has no entry for the target store");
}

std::string UnityAdsImplementation::Description() const {
  // The version is cached once the SDK gives one; until then the text ends after "Standalone " and
  // the next call asks again.
  if (_version_val.empty())
    if (engine::unityads::IUnityAds* sdk = UnityAdsSdk()) _version_val = sdk->version();
  return "Standalone " + _version_val;
}

void UnityAdsImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _globalCoroutinePlayer = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  _mainThreadExecutor = _diContainer->Resolve<General::IMainThreadExecutor>();
  // The set drops formats that were asked for twice.
  _adsTypes = std::set<AdsType>(adsTypes.begin(), adsTypes.end());
  if (_globalCoroutinePlayer) _cor_waitForInternet.Start(*_globalCoroutinePlayer, [this] { InitAds(); });
}

void UnityAdsImplementation::InitAds() {
  engine::Debug::Log("UnityAdsImplementation Init");
  // The units are chosen first because the callback below walks _ads, whenever the completion
  // comes.
  UseUnits({&_interstitial, &_reward, &_banner}, _adsTypes);
  InitUnityAds([this] {
    if (!_appConfig) return;
    for (BaseAdScript* unit : _ads) unit->Init(_globalCoroutinePlayer, _mainThreadExecutor, *_appConfig);
  });
}

void UnityAdsImplementation::InitUnityAds(std::function<void()> onFinish) {
  // Checked before anything is changed, so a refused start leaves the state of the first one as it
  // was.
  if (_state != InitState::NotStarted) throw std::logic_error("UnityAds init error!");
  _state = InitState::Started;
  // Stored before Initialize, so that a completion notice finds its callback.
  _onFinish = std::move(onFinish);
  engine::unityads::IUnityAds* sdk = UnityAdsSdk();
  if (!sdk) return;
  sdk->Initialize(_mobileStoreConfig.UnityAds_gameId, _mobileStoreConfig.UnityAds_useTestMode, this);
  if (!_cor_waitInit && _globalCoroutinePlayer) _cor_waitInit = _globalCoroutinePlayer->StartCoroutine(WaitInit());
}

engine::Routine UnityAdsImplementation::WaitInit() {
  while (true) {
    engine::unityads::IUnityAds* sdk = UnityAdsSdk();
    if (sdk && sdk->isInitialized()) break;
    co_await engine::NextFrame();
  }
  // Cleared before Complete, which would otherwise stop the very coroutine it is running in.
  _cor_waitInit = {};
  Complete();
}

void UnityAdsImplementation::Complete() {
  if (_isInitedAready) return;
  engine::Debug::Log("Unity Ads initialization complete.");
  _state = InitState::Finished;
  if (_cor_waitInit && _globalCoroutinePlayer) _globalCoroutinePlayer->StopCoroutine(_cor_waitInit);
  _cor_waitInit = {};
  // Set before the callback runs, so a notice raised while the units start returns at the top.
  _isInitedAready = true;
  if (_onFinish) _onFinish();
}

void UnityAdsImplementation::OnInitializationComplete() { Complete(); }

// The poll is left running, so an SDK that later reports itself initialised still starts the
// units.
void UnityAdsImplementation::OnInitializationFailed(engine::unityads::InitializationError error,
                                                    const std::string& message) {
  engine::Debug::Log(std::string("Unity Ads Initialization Failed: ") + engine::unityads::Name(error) + " - " + message);
}

void UnityAdsImplementation::ShowRewardedInterstitial(std::function<void(bool)> /*callback*/) {
  throw std::logic_error("UnityAds: ShowRewardedInterstitial is not implemented");
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::UnityAds
