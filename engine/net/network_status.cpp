/*
 * Builds the default network status on its first use.
 */
#include "engine/net/network_status.h"

#include "engine/core/current.h"

namespace engine {

template <>
NetworkStatus& DefaultInstance<NetworkStatus>() {
  static NetworkStatus status;
  return status;
}

}  // namespace engine
