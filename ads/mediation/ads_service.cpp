/*
 * Serves each ad request from the first ready source in a priority-ordered list. Construct has to
 * run before Init, which starts the house ads at once and puts the network sources ahead of them
 * when the remote order is settled. Each fullscreen show runs inside a numbered bracket that mutes
 * the sound and pauses the other fullscreen types, and the number keeps a late answer from closing
 * a newer bracket. Pauses are kept per type as a set of suspenders, and a type is free again when
 * its set is empty.
 */
#include "ads/mediation/ads_service.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "ads/backfill/back_fill_implementation.h"
#include "ads/core/ads_type_name.h"
#include "ads/core/remote_priority.h"
#include "ads/mediation/ads_implementations_set_builder.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/di/di_container.h"
#include "engine/input/input.h"
#include "services/app_config/app_config_provider.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::AdsService {

using Quor_common::AdsService::AdsTypeName;
using StoreImplementations::Stores::TargetStore;

void AdsService::Construct(std::shared_ptr<engine::DiContainer> container) {
  _diContainer = std::move(container);
  const App::StoreId store = TargetStore::StoreId();
  // Stays true for stores outside the mobile list: they need no entry in the configuration and run
  // on default settings with a banner check every 60 seconds.
  bool storeConfigured = true;
  if (std::find(_mobileStores.begin(), _mobileStores.end(), store) != _mobileStores.end()) {
    const App::AppConfig& appConfig = _diContainer->Resolve<App::Provider::IAppConfigProvider>()->AppConfig();
    auto entry = appConfig.MobileStoreConfigs.find(store);
    storeConfigured = entry != appConfig.MobileStoreConfigs.end();
    _mobileStoreConfig = storeConfigured ? entry->second : MobileStoreConfig{};
  } else {
    _mobileStoreConfig = {};
    _mobileStoreConfig.BannerCheckDelaySeconds = 60;
  }
  _appOpenEventDispatcher = _diContainer->Resolve<IAppOpenEventDispatcher>();
  // Requests for app-open ads arrive through this event, with the source that wants to show.
  if (_appOpenEventDispatcher) _appOpenEventDispatcher->OnOnAppOpenRequestToShow().Add(this, &AdsService::ShowAppOpen);
  if (storeConfigured) {
    _implementations = AdsImplementationsSetBuilder().Build(_crossPromoAdsView, *_diContainer);
    return;
  }
  // The network adapters cannot start without the store's settings: only the house ads serve.
  engine::Debug::LogError(MissingStoreError());
  _implementations = {std::make_shared<Implementations::BackFill::BackFillImplementation>(_crossPromoAdsView)};
}

std::string AdsService::MissingStoreError() {
  return std::string("AdsService: the app configuration has no MobileStoreConfigs entry for ") +
         std::string(App::StoreIdName(TargetStore::StoreId())) + "; only the house ads will serve";
}

void AdsService::InitAndUse(const std::shared_ptr<IAdsImplementation>& source, bool useNow) {
  source->Init(_adsTypes);
  // Pause tells only the sources already in use, so one that starts later has to be given the
  // current app-open state here.
  source->SetAppOpen_IsPaused(_paused.count(AdsType::AppOpen) != 0);
  if (useNow) _usedImplementations->push_back(source);
}

// Both callbacks given to the remote priority step lead here. The set of prewarmed sources keeps
// the second call from initialising a source again.
void AdsService::Prewarm(const Sources& list) {
  for (const std::shared_ptr<IAdsImplementation>& source : list)
    if (_prewarmedImplementations.count(source.get()) == 0) InitAndUse(source, false);
  for (const std::shared_ptr<IAdsImplementation>& source : list) _prewarmedImplementations.insert(source.get());
}

void AdsService::Init(const std::vector<AdsType>& adsTypes) {
  if (!ENGINE_ASSERT(_diContainer != nullptr, "AdsService: Init before Construct")) return;
  _adsTypes = adsTypes;
  Sources initLater;
  for (const std::shared_ptr<IAdsImplementation>& source : _implementations) {
    // House ads go into use at once and can serve while the order of the networks is still being
    // settled.
    if (!IsRealAd(source.get()))
      InitAndUse(source, true);
    else
      initLater.push_back(source);
  }
  // Banners start out paused and stay hidden until this suspender is lifted.
  Pause(AdsType::Banner, &_bannerGeneralPermission);
  std::shared_ptr<General::GlobalCoroutinePlayer> player = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  _diContainer->Resolve<General::IMainThreadExecutor>();
  // Without a player the remote step can't run, and only the house ads stay in use.
  if (!player) return;
  General::Scripts::RemotePriorityAndDisabling::Inst().Process(
      initLater, _allowed, _unusedImplementations, *player, [this] { Prewarm(*_allowed); },
      [this] {
        engine::Debug::Log("RemotePriority.Process DONE");
        Prewarm(*_allowed);
        // Inserted at the front, so each allowed network outranks the house ads that are already
        // in the list.
        _usedImplementations->insert(_usedImplementations->begin(), _allowed->begin(), _allowed->end());
      });
}

bool AdsService::IsRealAd(const IAdsImplementation* source) {
  return dynamic_cast<const Implementations::BackFill::BackFillImplementation*>(source) == nullptr &&
         dynamic_cast<const Implementations::CrossPromo::CrossPromoImplementation*>(source) == nullptr;
}

// Counts down from the size of the list: of five sources the first has 5 and the last 1. This
// leaves 0 free to mean no source, as the banner check uses it. A source not in use throws.
int AdsService::GetPriority(const IAdsImplementation* source) const {
  if (source == nullptr) throw std::invalid_argument("Can't get priority of null implemenation.");
  const Sources& used = *_usedImplementations;
  auto it = std::find_if(used.begin(), used.end(), [source](const auto& s) { return s.get() == source; });
  if (it == used.end()) throw std::invalid_argument("Implementation '" + source->ImplId() + "' is not in used!");
  return static_cast<int>(used.size()) - static_cast<int>(it - used.begin());
}

// The list order is the priority, so the first ready source wins. The pointer is borrowed from the
// list, which keeps ownership.
IAdsImplementation* AdsService::Choose(AdsType type) const {
  for (const std::shared_ptr<IAdsImplementation>& source : *_usedImplementations)
    if (source->IsReadyForShow(type)) return source.get();
  return nullptr;
}

bool AdsService::IsReadyForShow(AdsType type) const { return Choose(type) != nullptr; }

bool AdsService::IsReadyForShow_RealAd(AdsType type) const {
  for (const std::shared_ptr<IAdsImplementation>& source : *_usedImplementations)
    if (IsRealAd(source.get()) && source->IsReadyForShow(type)) return true;
  return false;
}

// Sources are asked about app open as well, since one may be showing without a bracket of this
// service.
bool AdsService::IsAnyFullscreenAdsShowing() const {
  for (const std::shared_ptr<IAdsImplementation>& source : *_usedImplementations)
    if (source->IsExecutionNow(AdsType::AppOpen)) return true;
  return _isAnyFullscreenAdsShowing;
}

void AdsService::ShowReward(std::function<void(bool)> callback) { ShowRewarded(AdsType::Reward, std::move(callback)); }

void AdsService::ShowRewardedInterstitial(std::function<void(bool)> callback) {
  ShowRewarded(AdsType::RewardedInterstitial, std::move(callback));
}

void AdsService::ShowRewarded(AdsType type, std::function<void(bool)> callback) {
  // A paused type is treated like one with no ready source: the caller hears false at once and no
  // bracket is opened.
  IAdsImplementation* source = _paused.count(type) == 0 ? Choose(type) : nullptr;
  if (!source) {
    if (callback) callback(false);
    return;
  }
  const int show = PrepareForFullscreenAdStart();
  // Shared, because copies of the handler must see the same flag. Only the first result counts.
  auto answered = std::make_shared<bool>(false);
  auto handler = [this, show, answered, callback = std::move(callback)](bool result) {
    if (*answered) return;
    *answered = true;
    // The bracket ends before the caller is told, so its callback finds the fullscreen types
    // released by this show and may start another one.
    EndBracketOf(show);
    if (callback) callback(result);
  };
  if (type == AdsType::Reward)
    source->ShowReward(std::move(handler));
  else
    source->ShowRewardedInterstitial(std::move(handler));
}

// Each refusal, whether for a pause, the cooldown or no ready source, still calls back at once, so
// a caller waiting for the close is not left hanging.
void AdsService::ShowInterstitial(std::function<void()> callback) {
  if (_paused.count(AdsType::Interstitial) != 0) {
    if (callback) callback();
    return;
  }
  if (_interstitialTimer > 0) {
    engine::Debug::Log(fmt::format("Trying to show Interstitial Ads, but he in a rest. Cooldown ({}).",
                                   static_cast<int>(_interstitialTimer)));
    if (callback) callback();
    return;
  }
  IAdsImplementation* source = Choose(AdsType::Interstitial);
  if (!source) {
    if (callback) callback();
    return;
  }
  // The rest is set at the start and again at the close. With a setting of 30 seconds and a show
  // of 20, the next interstitial is possible about 50 seconds after the start. If the close never
  // comes, the first setting still holds.
  _interstitialTimer = static_cast<float>(_mobileStoreConfig.InterstitialColdownSeconds);
  const int show = PrepareForFullscreenAdStart();
  // The safety net and the source's close share one answer.
  auto answered = std::make_shared<bool>(false);
  // Returns true only to the caller that came first.
  auto answer = [answered, callback = std::move(callback)] {
    if (*answered) return false;
    *answered = true;
    if (callback) callback();
    return true;
  };
  // Set after the bracket is opened, because opening it first stops the safety net of an earlier
  // show. Rewarded shows leave this empty: a click then ends only the bracket, and a later result
  // still reaches the caller.
  emergencyCallBack = [answer] { answer(); };
  source->ShowInterstitial([this, show, answer] {
    // If the safety net has answered, it also ends the bracket, and this late close must change
    // nothing.
    if (!answer()) return;
    _interstitialTimer = static_cast<float>(_mobileStoreConfig.InterstitialColdownSeconds);
    EndBracketOf(show);
  });
}

// Opens a bracket and returns its number, which the show hands back to EndBracketOf. The new
// number is set before the safety net starts, and a net left from an earlier show is stopped, so
// just one is running.
int AdsService::PrepareForFullscreenAdStart() {
  _isAnyFullscreenAdsShowing = true;
  GameSoundToggle(false);
  for (AdsType type : {AdsType::Interstitial, AdsType::Reward, AdsType::RewardedInterstitial, AdsType::AppOpen})
    Pause(type, &_otherFullscreenAdIsShowingNow);
  if (clickWaitForCloseAds) StopCoroutine(clickWaitForCloseAds);
  clickWaitForCloseAds = {};
  _bracketShow = ++_shows;
  clickWaitForCloseAds = StartCoroutine(JustInCaseUnPause());
  OnAdsShow_.Invoke();
  return _bracketShow;
}

// When the safety net itself ends the bracket, it has already cleared the handle and the callback,
// so the first block is skipped and the routine does not stop itself.
void AdsService::PrepareForFullscreenAdEnd() {
  if (clickWaitForCloseAds) {
    StopCoroutine(clickWaitForCloseAds);
    emergencyCallBack = nullptr;
    clickWaitForCloseAds = {};
  }
  // Zero means that no bracket is open.
  _bracketShow = 0;
  _isAnyFullscreenAdsShowing = false;
  GameSoundToggle(true);
  for (AdsType type : {AdsType::Interstitial, AdsType::Reward, AdsType::RewardedInterstitial, AdsType::AppOpen})
    Resume(type, &_otherFullscreenAdIsShowingNow);
  OnAdsEnd_.Invoke();
}

// If show 5 reports its close while bracket 6 is open, the numbers differ and the sound and pauses
// of show 6 stay as they are.
void AdsService::EndBracketOf(int show) {
  if (show != 0 && show == _bracketShow) PrepareForFullscreenAdEnd();
}

void AdsService::GameSoundToggle(bool on) {
  engine::AudioListener::SetPause(!on);
  engine::Debug::Log(on ? "AudioListener.pause = FALSE;" : "AudioListener.pause = TRUE;");
}

// Real time: a shop that stopped the game's clock must still get its screen back.
engine::Routine AdsService::JustInCaseUnPause() {
  co_await engine::WaitForSecondsRealtime(10.f);
  while (!engine::Input::GetMouseButtonDown(0)) co_await engine::NextFrame();
  engine::Debug::Log("Clicked in emergency cor");
  const int show = _bracketShow;
  // The callback is taken out and the handle cleared before the call, so a show started by the
  // callback can set its own without their being wiped here.
  std::function<void()> callback = std::move(emergencyCallBack);
  emergencyCallBack = nullptr;
  clickWaitForCloseAds = {};
  if (callback) callback();
  EndBracketOf(show);  // not a bracket the caller's answer may have opened meanwhile
}

// The suspender is just an address used as a key. The first one on a type does the work, and
// further ones are only added to the set. A banner held by both the general permission and an
// app-open show stays hidden until both are lifted.
void AdsService::Pause(AdsType type, const void* suspender) {
  auto it = _paused.find(type);
  if (it == _paused.end()) {
    _paused[type].insert(suspender);
    // App open is passed on to the sources, which hold a pause state of their own for it.
    if (type == AdsType::AppOpen)
      for (const auto& source : *_usedImplementations) source->SetAppOpen_IsPaused(true);
    if (type == AdsType::Banner) HideBanners_Factualy();
    return;
  }
  if (!it->second.insert(suspender).second)
    engine::Debug::Log(fmt::format("AdsService can't pause '{}'. Because it's alredy paused by this suspender!",
                                   AdsTypeName(type)));
}

void AdsService::Resume(AdsType type, const void* suspender) {
  auto it = _paused.find(type);
  if (it == _paused.end()) {
    engine::Debug::LogError(fmt::format("AdsService can't resume '{}'. Because it's not paused earlier.", AdsTypeName(type)));
    return;
  }
  // A suspender that never paused the type removes nothing, so the type stays paused for the
  // others.
  if (it->second.erase(suspender) == 0)
    engine::Debug::Log(fmt::format("AdsService can't resume '{}'. Because it's not paused earlier by this suspender.",
                                   AdsTypeName(type)));
  if (!it->second.empty()) return;
  // Removed before the banner is shown or the sources are told, because an entry in this map is
  // what marks a type as paused.
  _paused.erase(it);
  if (type == AdsType::AppOpen)
    for (const auto& source : *_usedImplementations) source->SetAppOpen_IsPaused(false);
  if (type == AdsType::Banner) ShowBanners_Factualy();
}

void AdsService::Update() {
  // Real time, so a stopped game clock does not lengthen the rest between interstitials. The
  // banner check below runs on game time and waits with the clock.
  if (_interstitialTimer >= 0) _interstitialTimer -= engine::Time::unscaledDeltaTime();
  if (_checkBannerTimer >= 0) {
    _checkBannerTimer -= engine::Time::deltaTime();
  } else {
    _checkBannerTimer = static_cast<float>(_mobileStoreConfig.BannerCheckDelaySeconds);
    CheckAndSelectBannerByPriority();
  }
}

void AdsService::ShowBanners_Factualy() {
  if (_isBannerShowedFactualy) return;
  IAdsImplementation* source = Choose(AdsType::Banner);
  if (!source) return;
  source->ShowBanner();
  // Set only when a source was really asked to show. The periodic check does nothing while it is
  // false.
  _isBannerShowedFactualy = true;
  OnBannerStateUpdated_.Invoke();
}

void AdsService::HideBanners_Factualy() {
  if (!_isBannerShowedFactualy) return;
  for (const auto& source : *_usedImplementations)
    if (source->IsExecutionNow(AdsType::Banner)) source->HideBanner();
  _isBannerShowedFactualy = false;
  OnBannerStateUpdated_.Invoke();
}

// Moves a shown banner to a better source. With five sources, a banner from the third has priority
// 3 and gives way once the first, at 5, is ready. Equal priority keeps the current one, and no
// ready source counts as 0 and changes nothing.
void AdsService::CheckAndSelectBannerByPriority() {
  if (!_isBannerShowedFactualy) return;
  IAdsImplementation* showing = nullptr;
  for (const auto& source : *_usedImplementations)
    if (source->IsExecutionNow(AdsType::Banner)) {
      showing = source.get();
      break;
    }
  IAdsImplementation* ready = Choose(AdsType::Banner);
  const int a = showing ? GetPriority(showing) : 0;
  const int b = ready ? GetPriority(ready) : 0;
  if (b <= a) return;
  // The old banner is hidden before the new one is shown, so the two don't overlap.
  for (const auto& source : *_usedImplementations)
    if (source->IsExecutionNow(AdsType::Banner)) source->HideBanner();
  ready->ShowBanner();
  OnBannerStateUpdated_.Invoke();
}

// In screen pixels, as the layout code expects. With several banners showing, the error is logged
// and the size of the highest in the list is used.
engine::Vector2 AdsService::GetBannerSize() {
  std::vector<IAdsImplementation*> showing;
  for (const auto& source : *_usedImplementations)
    if (source->IsExecutionNow(AdsType::Banner)) showing.push_back(source.get());
  if (showing.size() > 1) engine::Debug::LogError("You have many banners in on time? This is not good!");
  if (showing.empty()) return {0, 0};
  return showing.front()->GetBannerSize();
}

void AdsService::ShowAppOpen(IAdsImplementation* source) {
  if (_paused.count(AdsType::AppOpen) != 0) {
    engine::Debug::Log("AdsService: can't show " + source->ImplId() + " appopen [Paused]");
    return;
  }
  // The request counts only if this source is also the first ready one. Otherwise it is dropped
  // without a show.
  if (Choose(AdsType::AppOpen) != source) return;
  engine::Debug::Log("AdsService: showing " + source->ImplId() + " appOpen");
  const int show = AppOpen_BeforeShow();
  auto answered = std::make_shared<bool>(false);
  source->ShowAppOpen([this, show, answered] {
    if (*answered) return;
    *answered = true;
    AppOpen_AfterClose(show);
  });
}

int AdsService::AppOpen_BeforeShow() {
  _appOpenEventDispatcher->Pause(true);
  // Uses its own suspender, so that closing the app-open ad does not lift a banner pause set for
  // another reason.
  Pause(AdsType::Banner, &_appOpenShowingNow);
  return PrepareForFullscreenAdStart();
}

// The dispatcher and the banner are released even when the safety net has already ended the
// bracket. Only the last call depends on the number.
void AdsService::AppOpen_AfterClose(int show) {
  _appOpenEventDispatcher->Pause(false);
  Resume(AdsType::Banner, &_appOpenShowingNow);
  EndBracketOf(show);
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
