/*
 * Binds configuration, ads and the general runtime services, with the optional parts supplied by
 * callbacks that other modules stored beforehand in static members. The callbacks are read at the
 * moment Install runs, so they must be set before the app-wide container is first requested.
 * Services bound Lazy are made when something first asks for them, possibly while an eager service
 * is being made.
 */
#include "services/bootstrap/monetization_installer.h"

#include <utility>

#include "engine/di/di_container.h"
#include "services/ads/no_ads_service.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/service_objects.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/application_event_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/general/signal_service.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

void MonetizationInstaller::Install(engine::DiContainer& container, std::shared_ptr<engine::Template> adsService,
                                    std::shared_ptr<engine::Template> cheatService) {
  using namespace QuorSubmodules::QuorCommon;

  container.Bind<App::Provider::AppConfigProvider>().AsSelf().As<App::Provider::IAppConfigProvider>().NonLazy();
  // An empty std::function tests false, and calling one would throw std::bad_function_call, hence
  // the check before each callback. Only this one has a substitute, so IAdsService gets a binding
  // either way.
  if (bindings_.adsService)
    bindings_.adsService(container, std::move(adsService));
  else
    container.Bind<Quor_common::AdsService::NoAdsService>().As<Quor_common::AdsService::IAdsService>().NonLazy();
  if (bindings_.consentService) bindings_.consentService(container);
  if (cheatServiceBinding_) cheatServiceBinding_(container, std::move(cheatService));
  if (bindings_.appOpenEventDispatcher) bindings_.appOpenEventDispatcher(container);
  container.Bind<ApplicationEventService>()
      .AsSelf()
      .FromFactory(OnNewObject<ApplicationEventService>("ApplicationEventService"))
      .NonLazy();
  container.Bind<GlobalCoroutinePlayer>()
      .AsSelf()
      .FromFactory(OnNewObject<GlobalCoroutinePlayer>("GlobalCoroutinePlayer"))
      .Lazy();
  // Only the interface is bound, so a Resolve for MainThreadDispatcher itself does not match this
  // binding.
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
