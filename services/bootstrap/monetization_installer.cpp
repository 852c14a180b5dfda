#include "services/bootstrap/monetization_installer.h"

#include <utility>

#include "engine/di/di_container.h"
#include "services/ads/ads_service.h"
#include "services/ads/app_open_event_dispatcher.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/detail/service_objects.h"
#include "services/cheats/cheat_service.h"
#include "services/consent/consent_service.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/application_event_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/general/signal_service.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

void MonetizationInstaller::Install(engine::DiContainer& container, std::shared_ptr<engine::Template> adsService,
                                    std::shared_ptr<engine::Template> cheatService) {
  using namespace QuorSubmodules::QuorCommon;
  using detail::FromTemplate;
  using detail::OnNewObject;

  container.Bind<App::Provider::AppConfigProvider>().AsSelf().As<App::Provider::IAppConfigProvider>().NonLazy();
  container.Bind<AdsService::AdsService>()
      .AsSelf()
      .As<Quor_common::AdsService::IAdsService>()
      .As<AdsService::IAdsDebugInfo>()
      .FromFactory(FromTemplate<AdsService::AdsService>(std::move(adsService), "_adsService", "AdsService"))
      .NonLazy();
  container.Bind<Consent::ConsentService>()
      .AsSelf()
      .As<Consent::IConsentService>()
      .As<Consent::IConsentServiceDebug>()
      .WithConstruct(&Consent::ConsentService::Constuct)
      .NonLazy();
  container.Bind<Quor_common::Cheats::CheatService>()
      .AsSelf()
      .FromFactory(FromTemplate<Quor_common::Cheats::CheatService>(std::move(cheatService), "_cheatService",
                                                                  "CheatService"))
      .NonLazy();
  container.Bind<AdsService::AppOpenEventDispatcher>().As<AdsService::IAppOpenEventDispatcher>().Lazy();
  container.Bind<ApplicationEventService>()
      .AsSelf()
      .FromFactory(OnNewObject<ApplicationEventService>("ApplicationEventService"))
      .NonLazy();
  container.Bind<GlobalCoroutinePlayer>()
      .AsSelf()
      .FromFactory(OnNewObject<GlobalCoroutinePlayer>("GlobalCoroutinePlayer"))
      .Lazy();
  container.Bind<MainThreadDispatcher>()
      .As<IMainThreadExecutor>()
      .FromFactory(OnNewObject<MainThreadDispatcher>("MainThreadDispatcher"))
      .Lazy();
  container.Bind<ExternalCmds::ExternalCmdsService>()
      .As<ExternalCmds::IExternalCmdsService>()
      .FromFactory(OnNewObject<ExternalCmds::ExternalCmdsService>("ExternalCmdsService"))
      .Lazy();
  container.Bind<SignalService>().As<ISignalService>().NonLazy();
}

}  // namespace QuorSubmodules::QuorCommon::General::Installers
