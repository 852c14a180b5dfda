// MonetizationInstaller: binds the monetization services and shared utilities, each a single
// instance for the life of the app, in this order: AppConfigProvider, AdsService (from its
// template), ConsentService, CheatService (from its template), AppOpenEventDispatcher (first
// use), ApplicationEventService, GlobalCoroutinePlayer (first use), MainThreadDispatcher (first
// use), ExternalCmdsService (first use), SignalService. Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/di/fwd.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

class MonetizationInstaller {
 public:
  MonetizationInstaller() = delete;
  static void Install(engine::DiContainer& container, std::shared_ptr<engine::Template> adsService,
                      std::shared_ptr<engine::Template> cheatService);
};

}  // namespace QuorSubmodules::QuorCommon::General::Installers
