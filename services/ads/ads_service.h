// AdsService: the ad service component of its template, bound as itself, IAdsService and
// IAdsDebugInfo. Construct takes the config provider and app-open dispatcher from the container,
// Init the routine host and main-thread executor; with no ad network, no advert is ever shown.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/di/fwd.h"
#include "services/ads/app_open_event_dispatcher.h"
#include "services/ads/i_ads_service.h"
#include "services/app_config/app_config_provider.h"
#include "services/general/global_coroutine_player.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class IAdsDebugInfo {
 public:
  virtual ~IAdsDebugInfo() = default;
};

class AdsService : public engine::Behaviour, public Quor_common::AdsService::IAdsService, public IAdsDebugInfo {
 public:
  void Construct(std::shared_ptr<engine::DiContainer> container);

  engine::Multicast<>& OnBannerStateUpdated() override { return _onBannerStateUpdated; }
  engine::Multicast<>& OnAdsShow() override { return _onAdsShow; }
  engine::Multicast<>& OnAdsEnd() override { return _onAdsEnd; }

  void Init(const std::vector<Quor_common::AdsService::AdsType>& adsTypes) override;
  bool IsAnyFullscreenAdsShowing() const override { return _isAnyFullscreenAdsShowing; }

 private:
  std::shared_ptr<engine::DiContainer> _diContainer;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
  std::shared_ptr<IAppOpenEventDispatcher> _appOpenEventDispatcher;
  std::shared_ptr<General::GlobalCoroutinePlayer> _globalCoroutinePlayer;
  engine::Multicast<> _onBannerStateUpdated;
  engine::Multicast<> _onAdsShow;
  engine::Multicast<> _onAdsEnd;
  bool _isAnyFullscreenAdsShowing = false;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
