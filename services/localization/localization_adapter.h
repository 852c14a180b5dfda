// ILocalizationService / LocalizationAdapter: the app's language service, a plain object bound
// as itself, its contract and both hooks. Construct keeps the routine host and the host-page
// service; Initialize subscribes to host-page commands and Dispose removes that handler. No
// command changes the language yet. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "services/external_cmds/external_cmds_service.h"
#include "services/general/global_coroutine_player.h"

namespace Quor_common::Localizations {

class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;
};

class LocalizationAdapter final : public ILocalizationService {
 public:
  void Construct(std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> coroutinePlayer,
                 std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> externalCmds);
  void Initialize();
  void Dispose();

 private:
  void OnExternalCmd(QuorSubmodules::QuorCommon::ExternalCmds::ExternalRecieveCmdId id, const std::string& text);

  std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> _coroutinePlayer;
  std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> _externalCmdsService;
};

}  // namespace Quor_common::Localizations
