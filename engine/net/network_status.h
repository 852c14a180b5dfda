// NetworkStatus: the simulated device's network reachability, read through
// Current<NetworkStatus>() (default: reachable via local area network). Http::Get and
// TcpClient::Query read it when they start. Main thread only. Shown by http_request_test.cpp
// and tcp_client_test.cpp.
#pragma once

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class NetworkStatus {
 public:
  NetworkReachability reachability() const { return reachability_; }
  bool isReachable() const { return reachability_ != NetworkReachability::NotReachable; }
  void SetReachability(NetworkReachability value) { reachability_ = value; }

 private:
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
