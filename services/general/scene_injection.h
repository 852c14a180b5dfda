// AppContainerSlot: where the app-wide container is found. Its holder publishes it together with
// its owning component; the slot reads none before that, once the owner is destroyed, and after a
// reset. InjectFromAppContainer: what a scene context does for components placed in scene data: a
// component with a Construct gets its services from that container in its Awake. Main thread.
// Shown by tests/general_services_test.cpp and ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/di_container.h"

namespace QuorSubmodules::QuorCommon::General {

class AppContainerSlot {
 public:
  static void Publish(engine::DiContainer* container, engine::Behaviour* owner) {
    container_ = container;
    owner_ = owner;
  }
  // The published container while its owner lives, else none.
  static engine::DiContainer* Existing() { return owner_ ? container_ : nullptr; }
  static void Reset() { Publish(nullptr, nullptr); }

 private:
  static inline engine::DiContainer* container_ = nullptr;
  static inline engine::Ref<engine::Behaviour> owner_;
};

namespace Installers {

// False when there is no container or a service is missing.
template <class T>
bool InjectFromAppContainer(T& component) {
  engine::DiContainer* container = AppContainerSlot::Existing();
  return container && container->Inject(component);
}

}  // namespace Installers
}  // namespace QuorSubmodules::QuorCommon::General
