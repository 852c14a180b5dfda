// MonetizationInstaller: binds AppConfigProvider, AdsService, ConsentService, CheatService,
// AppOpenEventDispatcher*, ApplicationEventService, GlobalCoroutinePlayer*, MainThreadDispatcher*,
// ExternalCmdsService* and SignalService, in that order, one instance each (* on first use).
// Shown by tests/boot_strap_installer_test.cpp.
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
