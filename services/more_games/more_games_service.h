// IMoreGamesService / MoreGamesService: the more-games service, a plain object bound as itself,
// its contract and both hooks. Construct keeps the host-page service and the app configuration
// provider (the class itself); Initialize subscribes to host-page commands and Dispose removes
// that handler. It opens no store yet. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>
#include <string>

#include "services/app_config/app_config_provider.h"
#include "services/external_cmds/external_cmds_service.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

class IMoreGamesService {
 public:
  virtual ~IMoreGamesService() = default;
};

class MoreGamesService final : public IMoreGamesService {
 public:
  void Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmds,
                 std::shared_ptr<App::Provider::AppConfigProvider> appConfigProvider);
  void Initialize();
  void Dispose();

 private:
  void OnExternalCmd(ExternalCmds::ExternalRecieveCmdId id, const std::string& text);

  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  std::shared_ptr<App::Provider::AppConfigProvider> _appConfigProvider;
};

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
