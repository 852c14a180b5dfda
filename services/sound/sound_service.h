// SoundService: the framework's sound player component of its object template, bound as
// itself and made when the container is built; Construct keeps the host-page service. It plays
// no configured sound yet. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "services/external_cmds/external_cmds_service.h"

namespace QuorSubmodules::QuorCommon::Sounds {

class SoundService final : public engine::Behaviour {
 public:
  void Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmds) {
    _externalCmdsService = std::move(externalCmds);
  }

 private:
  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
};

}  // namespace QuorSubmodules::QuorCommon::Sounds
