// PopupService: the popup service component of its object template, bound as itself and made
// when the container is built; Construct keeps the container, through which popups will be
// made. It opens no popup yet. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/di/fwd.h"

namespace Quor_common::PopupsService {

class PopupService final : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<engine::DiContainer> container) { _container = std::move(container); }

 private:
  std::shared_ptr<engine::DiContainer> _container;
};

}  // namespace Quor_common::PopupsService
