/*
 * Sets reachability from device settings, then delivers network completions and queued actions
 * early in each frame.
 */
#include "engine/net/network_system.h"

#include "engine/core/context.h"
#include "engine/net/network_service.h"

namespace engine {

NetworkSystem::NetworkSystem(const DeviceSettings& settings) {
  // Being unreachable takes precedence: with reachable=0, carrier is not read.
  if (!settings.GetBool("reachable", true))
    status_.SetReachability(NetworkReachability::NotReachable);
  else if (settings.GetBool("carrier", false))
    status_.SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
}

void NetworkSystem::EarlyUpdate() {
  // Completions run first, so actions they queue on dispatcher_ still run this frame.
  Network::Poll();
  dispatcher_.Drain();
}

NetworkSystem& InstallNetwork(Context& context) {
  return context.AddOwnedSystem(std::make_unique<NetworkSystem>(context.device().settings()));
}

}  // namespace engine
