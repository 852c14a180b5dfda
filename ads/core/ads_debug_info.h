// IAdsDebugInfo: the ad sources as the developer panels read them: every source built for the
// target store in build order, and the sources in use in priority order (the live lists).
#pragma once

#include <memory>
#include <vector>

#include "ads/core/i_ads_implementation.h"

namespace QuorSubmodules::QuorCommon::AdsService {

class IAdsDebugInfo {
 public:
  virtual ~IAdsDebugInfo() = default;
  virtual const std::vector<std::shared_ptr<IAdsImplementation>>& Implementations() const = 0;
  virtual const std::vector<std::shared_ptr<IAdsImplementation>>& ImplementationsToTrack() const = 0;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
