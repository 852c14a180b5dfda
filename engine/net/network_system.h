// NetworkSystem: the per-frame side of networking. Early in every frame it delivers finished
// HTTP completions (Network::Poll) and drains the main-thread dispatcher; it owns the context's
// network status (reachability from the device setting "reachable=0|1", "carrier=1" for a
// mobile network) and dispatcher. Shown by network_system_test.cpp.
#pragma once

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/net/main_thread_dispatcher.h"
#include "engine/net/network_status.h"

namespace engine {

class NetworkSystem final : public FrameSystem {
 public:
  explicit NetworkSystem(const DeviceSettings& settings);
  void EarlyUpdate() override;

  NetworkStatus& status() { return status_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }

 private:
  NetworkStatus status_;
  MainThreadDispatcher dispatcher_;
  CurrentScope<NetworkStatus> statusScope_{&status_};
  CurrentScope<MainThreadDispatcher> dispatcherScope_{&dispatcher_};
};

NetworkSystem& InstallNetwork(Context& context);

}  // namespace engine
