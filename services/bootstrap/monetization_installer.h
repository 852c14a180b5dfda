// MonetizationInstaller: binds AppConfigProvider, AdsService, ConsentService, CheatService,
// AppOpenEventDispatcher*, ApplicationEventService, GlobalCoroutinePlayer*, MainThreadDispatcher*,
// ExternalCmdsService* and SignalService, in that order, one instance each (* on first use).
// The ad service, the consent service and the app-open dispatcher live in the ads module above;
// it hands their bindings in through SetBindings (InstallAdsBindings, after InstallServicesSlots
// has cleared them). Without them the ad service is a NoAdsService and the other two are not
// bound. The overlay service of the developer tools comes the same way through
// SetCheatServiceBinding (InstallDevtools); without it, it is not bound.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/asset.h"
#include "engine/di/fwd.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

struct MonetizationBindings {
  // The ad service from the composition root's template: itself, IAdsService, IAdsDebugInfo; at once.
  std::function<void(engine::DiContainer&, std::shared_ptr<engine::Template>)> adsService;
  // The consent service with its Constuct step and initialisation hook; at once.
  std::function<void(engine::DiContainer&)> consentService;
  // IAppOpenEventDispatcher; on first use.
  std::function<void(engine::DiContainer&)> appOpenEventDispatcher;
};

class MonetizationInstaller {
 public:
  MonetizationInstaller() = delete;
  static void Install(engine::DiContainer& container, std::shared_ptr<engine::Template> adsService,
                      std::shared_ptr<engine::Template> cheatService);

  // The ads module's bindings, kept until ResetBindings (InstallServicesSlots of the next set-up).
  static void SetBindings(MonetizationBindings bindings) { bindings_ = std::move(bindings); }
  // The developer tools' overlay service from the composition root's template; at once.
  using CheatServiceBinding = std::function<void(engine::DiContainer&, std::shared_ptr<engine::Template>)>;
  static void SetCheatServiceBinding(CheatServiceBinding binding) { cheatServiceBinding_ = std::move(binding); }
  static void ResetBindings() {
    bindings_ = {};
    cheatServiceBinding_ = {};
  }

 private:
  static inline MonetizationBindings bindings_;
  static inline CheatServiceBinding cheatServiceBinding_;
};

}  // namespace QuorSubmodules::QuorCommon::General::Installers
