// A small container for the ads tests: the app configuration of the test content, the app-open
// dispatcher, the routine host and the main-thread dispatcher, as the composition root binds them.
#pragma once

#include <memory>

#include "ads/core/app_open_event_dispatcher.h"
#include "engine/di/di_container.h"
#include "services/app_config/app_config_provider.h"
#include "services/bootstrap/service_objects.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"

namespace ads_test {

inline void BindServices(engine::DiContainer& container) {
  using namespace QuorSubmodules::QuorCommon;
  using General::Installers::OnNewObject;
  container.Bind<engine::DiContainer>().FromInstance(&container).AsSelf();
  container.Bind<App::Provider::AppConfigProvider>().AsSelf().As<App::Provider::IAppConfigProvider>();
  container.Bind<AdsService::AppOpenEventDispatcher>().AsSelf().As<AdsService::IAppOpenEventDispatcher>();
  container.Bind<General::GlobalCoroutinePlayer>().AsSelf().FromFactory(
      OnNewObject<General::GlobalCoroutinePlayer>("GlobalCoroutinePlayer"));
  container.Bind<General::MainThreadDispatcher>().As<General::IMainThreadExecutor>().FromFactory(
      OnNewObject<General::MainThreadDispatcher>("MainThreadDispatcher"));
}

}  // namespace ads_test
