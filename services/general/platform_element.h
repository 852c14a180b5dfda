// PlatformElement: keeps its object active only on the listed platforms. At creation it
// activates its object exactly when the running platform is one of `_platform` and deactivates
// it otherwise (an empty list deactivates it everywhere). Shown by tests/general_services_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/device.h"

namespace QuorSubmodules::QuorCommon::General {

class PlatformElement final : public engine::Behaviour {
 public:
  std::vector<engine::RuntimePlatform> _platform;  // platforms on which the object stays active

 protected:
  void Awake() override;
};

}  // namespace QuorSubmodules::QuorCommon::General
