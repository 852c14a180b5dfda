// IExternalCmdsService / ExternalCmdsService: the bridge to a hosting web page, a component on
// a persistent object made on first use. Of its contract the services use the command event
// OnExternalCmdRecieved (so spelt), empty at creation; on this Android build no page calls in.
// Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/multicast.h"

namespace QuorSubmodules::QuorCommon::ExternalCmds {

enum class ExternalRecieveCmdId : std::int32_t {
  None = 0,
  Inited = 1,
  SetCurrentLanguage = 2,
  SetDomain = 3,
  Focused = 4,
  UnFocus = 5,
  SetUserAutentificatedState = 6,
  OnAutentificationClose = 7,
  OnAdsInterstitialOpen = 8,
  OnAdsInterstitialClose = 9,
  OnAdsInterstitialFailed = 10,
  OnAdsRewardOpen = 11,
  OnAdsRewardClose = 12,
  OnAdsRewardRecieved = 13,
  OnAdsRewardFailed = 14,
  OnRateState = 15,
  UserLogined = 16,
};

using ExternalCmdEvent = engine::Multicast<ExternalRecieveCmdId, const std::string&>;

class IExternalCmdsService {
 public:
  virtual ~IExternalCmdsService() = default;
  virtual ExternalCmdEvent& OnExternalCmdRecieved() = 0;
};

class ExternalCmdsService final : public engine::Behaviour, public IExternalCmdsService {
 public:
  ExternalCmdEvent& OnExternalCmdRecieved() override { return _onExternalCmdRecieved; }

 private:
  ExternalCmdEvent _onExternalCmdRecieved;
};

}  // namespace QuorSubmodules::QuorCommon::ExternalCmds
