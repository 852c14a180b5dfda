/*
 * Collects the service's collaborators from the container in two steps. Construct runs first and
 * stores the container that Init later resolves from; the requested formats are ignored.
 */
#include "services/ads/ads_service.h"

#include <utility>

#include "engine/di/di_container.h"
#include "services/general/i_main_thread_executor.h"

namespace QuorSubmodules::QuorCommon::AdsService {

void AdsService::Construct(std::shared_ptr<engine::DiContainer> container) {
  _diContainer = std::move(container);
  _appConfigProvider = _diContainer->Resolve<App::Provider::IAppConfigProvider>();
  _appOpenEventDispatcher = _diContainer->Resolve<IAppOpenEventDispatcher>();
}

void AdsService::Init(const std::vector<Quor_common::AdsService::AdsType>& /*adsTypes*/) {
  if (!ENGINE_ASSERT(_diContainer != nullptr, "AdsService: Init before Construct")) return;
  _globalCoroutinePlayer = _diContainer->Resolve<General::GlobalCoroutinePlayer>();
  // The result is not kept; only the resolve itself matters here.
  _diContainer->Resolve<General::IMainThreadExecutor>();
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
