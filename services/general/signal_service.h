// ISignalService / SignalService: whether the network is reachable, as the device reports it
// (engine NetworkStatus). Main thread. Shown by tests/general_services_test.cpp.
#pragma once

namespace QuorSubmodules::QuorCommon::General {

class ISignalService {
 public:
  virtual ~ISignalService() = default;
  virtual bool IsSignalExists() const = 0;
};

class SignalService final : public ISignalService {
 public:
  // True unless the device reports the network as not reachable.
  bool IsSignalExists() const override;
};

}  // namespace QuorSubmodules::QuorCommon::General
