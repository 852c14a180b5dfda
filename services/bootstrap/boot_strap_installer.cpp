/*
 * Fills the container with the app's services and, once they are made, starts advertising.
 * InstallBindings passes the templates held by this component on to two static installers;
 * Initialize later resolves whichever IAdsService they bound.
 */
#include "services/bootstrap/boot_strap_installer.h"

#include <vector>

#include "engine/di/di_container.h"
#include "services/ads/i_ads_service.h"
#include "services/bootstrap/common_installer.h"
#include "services/bootstrap/monetization_installer.h"
#include "services/bootstrap/service_objects.h"
#include "services/notifications/alarm_notification_service.h"

namespace TestAds::Core {

using namespace QuorSubmodules::QuorCommon::General::Installers;

void BootStrapInstaller::InstallBindings() {
  using Quor_common::AlarmNotifications::AlarmNotificationService;
  using Quor_common::AlarmNotifications::IAlarmNotificationService;

  engine::DiContainer& container = *Container();
  // Hooks run in binding order, so binding the root first makes its Initialize run ahead of the
  // hooks of the services bound below.
  container.Bind<BootStrapInstaller>().FromInstance(this).NonLazy();
  container.Bind<AlarmNotificationService>()
      .AsSelf()
      .As<IAlarmNotificationService>()
      .FromFactory(OnNewObject<AlarmNotificationService>("AlarmNotificationService"))
      .NonLazy();
  MonetizationInstaller::Install(container, _adsService, _cheatService);
  CommonInstaller::Install(container, _popupService, _sceneService, _soundService);
}

void BootStrapInstaller::Initialize() {
  using Quor_common::AdsService::AdsType;
  std::shared_ptr<Quor_common::AdsService::IAdsService> ads =
      Container()->Resolve<Quor_common::AdsService::IAdsService>();
  // With no ad service to resolve, the app goes on without starting ads.
  if (!ads) return;
  const std::vector<AdsType> adsTypes{AdsType::Reward};
  ads->Init(adsTypes);
}

}  // namespace TestAds::Core
