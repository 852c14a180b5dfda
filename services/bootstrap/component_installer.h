// ComponentInstaller: base of the installer components that fill the app-wide container. The
// container's holder (AppContainer) gives each installer on its object the container, then
// calls InstallBindings once, before the container is built. Shown by
// tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/di/fwd.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

class ComponentInstaller : public engine::Behaviour {
 public:
  void Install(engine::DiContainer& container) {
    container_ = &container;
    InstallBindings();
  }
  virtual void InstallBindings() = 0;

 protected:
  // The container being filled; asserted when the installer was never installed.
  engine::DiContainer* Container() const {
    ENGINE_ASSERT(container_ != nullptr, "ComponentInstaller: used before Install");
    return container_;
  }

 private:
  engine::DiContainer* container_ = nullptr;
};

}  // namespace QuorSubmodules::QuorCommon::General::Installers
