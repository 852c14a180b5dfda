/*
 * Makes the installers known to the engine's type registry, so that the container's template can
 * carry them with their fields filled in, and hooks the container into the reset between runs.
 */
#include "services/bootstrap/register_bootstrap.h"

#include "engine/core/reflect/type_registry.h"
#include "services/bootstrap/app_container.h"
#include "services/bootstrap/boot_strap_installer.h"
#include "services/bootstrap/component_installer.h"

void RegisterBootstrapComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  registry.AddAbstract<General::Installers::ComponentInstaller>("ComponentInstaller");
  registry.Add<TestAds::Core::BootStrapInstaller>("BootStrapInstaller")
      .Base<General::Installers::ComponentInstaller>()
      .Field("_adsService", &TestAds::Core::BootStrapInstaller::_adsService)
      .Field("_cheatService", &TestAds::Core::BootStrapInstaller::_cheatService)
      .Field("_popupService", &TestAds::Core::BootStrapInstaller::_popupService)
      .Field("_sceneService", &TestAds::Core::BootStrapInstaller::_sceneService)
      .Field("_soundService", &TestAds::Core::BootStrapInstaller::_soundService);
  // Statics outlive a run; without this reset the next Get() would find built_ still true and
  // assert instead of building.
  registry.AddResetHook([] { TestAds::Core::AppContainer::ResetStatics(); });
}
