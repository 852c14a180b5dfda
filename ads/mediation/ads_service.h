// AdsService: the ad mediation service, the component of the composition root's template, bound
// as itself, IAdsService and IAdsDebugInfo. Construct builds the sources for the target store;
// Init uses the back-fill source at once and puts the networks ahead of it in the downloaded
// order when the priority process ends. Show requests go to the first used source ready for the
// format, inside the full-screen bracket (audio paused, the other full-screen formats paused,
// OnAdsShow / OnAdsEnd, a safety net that ends it on the first tap after 10 s of real time).
// Each show is answered once; a close that comes after its show was answered, or after another
// show's bracket opened, changes nothing. Without the target store's settings only the house ads
// serve. Pause tokens are compared by address; the interstitial cooldown counts in real time.
// Main thread.
// Shown by tests/ads_service_test.cpp.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/core/ads_debug_info.h"
#include "ads/core/app_open_event_dispatcher.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/di/fwd.h"
#include "services/ads/i_ads_service.h"
#include "services/app_config/app_config.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class AdsService : public engine::Behaviour, public Quor_common::AdsService::IAdsService, public IAdsDebugInfo {
 public:
  using AdsType = Quor_common::AdsService::AdsType;
  using Sources = std::vector<std::shared_ptr<IAdsImplementation>>;

  void Construct(std::shared_ptr<engine::DiContainer> container);

  engine::Multicast<>& OnBannerStateUpdated() override { return OnBannerStateUpdated_; }
  engine::Multicast<>& OnAdsShow() override { return OnAdsShow_; }
  engine::Multicast<>& OnAdsEnd() override { return OnAdsEnd_; }

  void Init(const std::vector<AdsType>& adsTypes) override;
  void ShowReward(std::function<void(bool)> callback) override;
  void ShowRewardedInterstitial(std::function<void(bool)> callback) override;
  void ShowInterstitial(std::function<void()> callback) override;
  bool IsInterstitialOnCooldown() const override { return _interstitialTimer > 0; }
  void ShowBanners() override { Resume(AdsType::Banner, &_bannerGeneralPermission); }
  void HideBanners() override { Pause(AdsType::Banner, &_bannerGeneralPermission); }
  bool IsBannerShowed() const override { return _isBannerShowedFactualy; }
  bool IsBannerPaused() const override { return _paused.count(AdsType::Banner) != 0; }
  engine::Vector2 GetBannerSize() override;
  void Pause(AdsType type, const void* suspender) override;
  void Resume(AdsType type, const void* suspender) override;
  bool SupportedInThisPlatform() const override { return true; }
  bool SupportedInThisPlatform(AdsType /*type*/) const override { return true; }
  bool IsReadyForShow(AdsType type) const override;
  bool IsReadyForShow_RealAd(AdsType type) const override;
  bool IsAnyFullscreenAdsShowing() const override;

  const Sources& Implementations() const override { return _implementations; }
  const Sources& ImplementationsToTrack() const override { return *_usedImplementations; }

  // Neither house ads nor back-fill; an absent source counts as real.
  static bool IsRealAd(const IAdsImplementation* source);
  // (used count) - (index in the used list); throws for an absent or unused source.
  int GetPriority(const IAdsImplementation* source) const;
  const App::MobileStoreConfig& mobileStoreConfig() const { return _mobileStoreConfig; }
  // The error logged when the app configuration lacks the target store's settings.
  static std::string MissingStoreError();

  engine::Ref<Implementations::CrossPromo::CrossPromoAdsView> _crossPromoAdsView;  // the house-ad view of the template
  // Replaces the sources built for the target store; before Init only (tests).
  void UseImplementations(Sources implementations) { _implementations = std::move(implementations); }

 protected:
  void Update() override;

 private:
  using MobileStoreConfig = App::MobileStoreConfig;
  struct Token {
    char unused = 0;
  };

  void InitAndUse(const std::shared_ptr<IAdsImplementation>& source, bool useNow);
  void Prewarm(const Sources& list);
  IAdsImplementation* Choose(AdsType type) const;
  void ShowRewarded(AdsType type, std::function<void(bool)> callback);
  // Opens the bracket for a new show and returns the show's number.
  int PrepareForFullscreenAdStart();
  void PrepareForFullscreenAdEnd();
  // Ends the bracket only while it is the one opened for `show`.
  void EndBracketOf(int show);
  void GameSoundToggle(bool on);
  engine::Routine JustInCaseUnPause();
  void ShowBanners_Factualy();
  void HideBanners_Factualy();
  void CheckAndSelectBannerByPriority();
  void ShowAppOpen(IAdsImplementation* source);
  int AppOpen_BeforeShow();
  void AppOpen_AfterClose(int show);

  Sources _implementations;
  std::shared_ptr<Sources> _unusedImplementations = std::make_shared<Sources>();
  std::shared_ptr<Sources> _usedImplementations = std::make_shared<Sources>();
  std::shared_ptr<Sources> _allowed = std::make_shared<Sources>();  // the networks the priority process orders
  std::set<IAdsImplementation*> _prewarmedImplementations;
  std::vector<AdsType> _adsTypes;
  float _interstitialTimer = 0.f;  // seconds of cooldown left, real time
  float _checkBannerTimer = 0.f;   // seconds until the next banner re-check, scaled time
  std::function<void()> emergencyCallBack;
  std::shared_ptr<engine::DiContainer> _diContainer;
  MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<IAppOpenEventDispatcher> _appOpenEventDispatcher;
  bool _isBannerShowedFactualy = false;
  engine::Multicast<> OnBannerStateUpdated_;
  engine::Multicast<> OnAdsShow_;
  engine::Multicast<> OnAdsEnd_;
  std::map<AdsType, std::set<const void*>> _paused;
  bool _isAnyFullscreenAdsShowing = false;
  Token _debugBannerKey;
  Token _otherFullscreenAdIsShowingNow;
  Token _appOpenShowingNow;
  Token _bannerGeneralPermission;
  static constexpr std::array<App::StoreId, 6> _mobileStores{
      App::StoreId::STORE_GOOGLEPLAY, App::StoreId::STORE_APPSTORE, App::StoreId::STORE_HUAWEI,
      App::StoreId::STORE_YANDEX,     App::StoreId::STORE_DISTRIBUTION, App::StoreId::STORE_CRAZY};
  engine::Coroutine clickWaitForCloseAds;
  int _shows = 0;        // shows started
  int _bracketShow = 0;  // the show whose bracket is open, 0 when none is
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
