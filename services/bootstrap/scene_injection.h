// InjectFromAppContainer: what a scene context does for components placed in scene data: a
// component with a Construct gets its services from the app-wide container in its Awake, once
// that container exists (the program builds it before the first scene) and nothing injected it
// before. False when there is no container or a service is missing. Main thread.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/di/di_container.h"
#include "services/bootstrap/app_container.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

template <class T>
bool InjectFromAppContainer(T& component) {
  engine::DiContainer* container = TestAds::Core::AppContainer::Existing();
  return container && container->Inject(component);
}

}  // namespace QuorSubmodules::QuorCommon::General::Installers
