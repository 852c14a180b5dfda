/*
 * Connects the developer tools to the program at two points: a loader for tool lists in the given
 * context, and a callback that fills a container. The loader is registered at once, while the
 * callback is only handed over here and works on the container and template its caller supplies.
 */
#include "devtools/install_devtools.h"

#include <memory>
#include <utility>

#include "devtools/ad_panels/ads_cheat_panel.h"
#include "devtools/ad_panels/consent_cheat_panel.h"
#include "devtools/cheat_service/cheat_service.h"
#include "devtools/cheat_service/cheat_tool_list.h"
#include "devtools/service_panels/daily_events_panel.h"
#include "devtools/service_panels/list_cheat_panels.h"
#include "devtools/service_panels/notifications_cheat_panel.h"
#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/service_objects.h"
#include "services/bootstrap/monetization_installer.h"

void InstallDevtools(engine::Context& context) {
  using namespace Quor_common::Cheats;
  context.resources().RegisterLoader(typeid(CheatToolList), {CheatToolList::kExtension}, &CheatToolList::Load);

  using QuorSubmodules::QuorCommon::General::Installers::MonetizationInstaller;
  // The setter is static, so the callback belongs to the installer class and not to this context.
  // It captures nothing and can outlive this call.
  MonetizationInstaller::SetCheatServiceBinding(
      [](engine::DiContainer& container, std::shared_ptr<engine::Template> original) {
        // The panels' services, injected when the overlay opens a panel.
        container.RegisterInjector<Panels::Notifications::NotificationsCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Ads::AdsCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Consent::ConsentCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Scenes::ScenesCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Popups::PopupsCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::Languages::LangCheatPanel>();
        container.RegisterInjector<QuorSubmodules::QuorCommon::Cheats::Panels::DailyEvents::DailyEventsPanel>();
        // The service is bound under its own type, which is what resolving CheatService asks for.
        // The template is moved into the factory, so original must not be used after this
        // statement.
        container.Bind<CheatService>()
            .AsSelf()
            .FromFactory(QuorSubmodules::QuorCommon::General::Installers::FromTemplate<CheatService>(
                std::move(original), "_cheatService", "CheatService"))
            .NonLazy();
      });
}
