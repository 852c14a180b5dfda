/*
 * Reads the current NetworkStatus afresh on each call, so the answer follows reachability changes
 * with no state kept here.
 */
#include "services/general/signal_service.h"

#include "engine/core/current.h"
#include "engine/net/network_status.h"

namespace QuorSubmodules::QuorCommon::General {

bool SignalService::IsSignalExists() const {
  return engine::Current<engine::NetworkStatus>().reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace QuorSubmodules::QuorCommon::General
