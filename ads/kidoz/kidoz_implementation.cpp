/*
 * Brings the Kidoz SDK up and then starts the ad units that depend on it. Control runs from Init
 * through the network wait to InitAds and InitKidoz, and the SDK's success notice finally runs the
 * stored callback that initialises the chosen units. The progress is kept in a static state shared
 * by all instances, while the subscriptions belong to one instance and end with it.
 */
#include "ads/kidoz/kidoz_implementation.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz {

KidozImplementation::KidozImplementation(engine::DiContainer& container)
    : UnitAdsImplementation("Error in {}(AdsType): few Kidoz scripts have ads type {}"), _diContainer(&container) {
  _appConfigProvider = container.Resolve<App::Provider::IAppConfigProvider>();
  // A raw pointer into the provider's configuration; the provider is kept as a member alongside
  // it.
  if (_appConfigProvider) _appConfig = &_appConfigProvider->AppConfig();
  if (const App::MobileStoreConfig* store = _appConfig ? FindStoreConfig(*_appConfig) : nullptr)
    _mobileStoreConfig = *store;
  else
    engine::Debug::LogError("KidozImplementation: the app configuration has no entry for the target store");
}

// The SDK's handlers capture this object, so they must be removed before it goes.
KidozImplementation::~KidozImplementation() { Unsubscribe(); }

void KidozImplementation::Init(const std::vector<AdsType>& adsTypes) {
  _globalCoroutinePlayer = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  _mainThreadExecutor = _diContainer->Resolve<General::IMainThreadExecutor>();
  _adsTypes = std::set<AdsType>(adsTypes.begin(), adsTypes.end());
  // Without a coroutine player nothing starts, and the units stay uninitialised.
  if (_globalCoroutinePlayer) _cor_waitForInternet.Start(*_globalCoroutinePlayer, [this] { InitAds(); });
}

void KidozImplementation::InitAds() {
  engine::Debug::Log("KidozImplementation Init");
  // The units are chosen before the SDK starts because the callback below walks the chosen list.
  UseUnits({&_interstitial, &_reward, &_banner}, _adsTypes);
  InitKidoz([this] {
    if (!_appConfig) return;
    for (BaseAdScript* unit : _ads) unit->Init(_globalCoroutinePlayer, _mainThreadExecutor, *_appConfig);
  });
}

void KidozImplementation::InitKidoz(std::function<void()> onFinish) {
  if (_state != InitState::NotStarted) throw std::logic_error("Kidoz init error!");
  // Set before the checks that can end the start early, so a call after a failed start throws as
  // well until ResetState.
  _state = InitState::Started;
  _onFinish = std::move(onFinish);
  if (_mobileStoreConfig.Kidoz_publisherId.empty()) {
    OnInitError("wrong Kidoz publisherID");
    return;
  }
  engine::kidoz::IKidoz* sdk = KidozSdk();
  if (!sdk) return;
  // Remembered so that Unsubscribe can tell whether the current SDK is still the one the tokens
  // came from.
  _sdk = sdk;
  // Both handlers are added before Init, so a notice raised during that call is not missed.
  _successToken = sdk->onInitSuccess.Add([this](const engine::kidoz::Text& value) { OnInitSucces(value.value_or("")); });
  _errorToken = sdk->onInitError.Add([this](const engine::kidoz::Text& message) { OnInitError(message.value_or("")); });
  sdk->Init(_mobileStoreConfig.Kidoz_publisherId, _mobileStoreConfig.Kidoz_securityToken);
}

void KidozImplementation::OnInitSucces(const std::string& value) {
  engine::Debug::Log("Kidoz initialization complete. ('" + value + "')");
  _state = InitState::Finished;
  _isInitedAready = true;
  if (_onFinish) _onFinish();
}

// The state stays at Started and the stored callback is not run, so the units receive no Init.
void KidozImplementation::OnInitError(const std::string& message) {
  engine::Debug::Log("Kidoz Initialization Failed: " + message);
}

void KidozImplementation::Unsubscribe() {
  engine::kidoz::IKidoz* sdk = KidozSdk();
  // The tokens mean something only to the SDK that issued them; if the slot is now empty or holds
  // another instance, there is nothing to remove.
  if (!sdk || sdk != _sdk) return;
  if (_successToken) sdk->onInitSuccess.Remove(_successToken);
  if (_errorToken) sdk->onInitError.Remove(_errorToken);
  _successToken = _errorToken = 0;
}

void KidozImplementation::ShowRewardedInterstitial(std::function<void(bool)> /*callback*/) {
  throw std::logic_error("Kidoz: ShowRewardedInterstitial is not implemented");
}

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Kidoz
