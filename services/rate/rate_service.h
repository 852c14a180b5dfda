// IRateService / RateService: the rate service, a plain object bound as IRateService; Construct
// keeps the popup service, the host-page service and the app configuration provider. It asks
// for no rating yet. Shown by ../bootstrap/tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "services/app_config/app_config_provider.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/popups/popup_service.h"

namespace QuorSubmodules::QuorCommon::Rate {

class IRateService {
 public:
  virtual ~IRateService() = default;
};

class RateService final : public IRateService {
 public:
  void Construct(std::shared_ptr<Quor_common::PopupsService::PopupService> popupService,
                 std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmds,
                 std::shared_ptr<App::Provider::IAppConfigProvider> appConfigProvider) {
    _popupService = std::move(popupService);
    _externalCmdsService = std::move(externalCmds);
    _appConfigProvider = std::move(appConfigProvider);
  }

 private:
  std::shared_ptr<Quor_common::PopupsService::PopupService> _popupService;
  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
};

}  // namespace QuorSubmodules::QuorCommon::Rate
