#include "services/more_games/more_games_service.h"

#include <utility>

namespace QuorSubmodules::QuorCommon::MoreGamesService {

void MoreGamesService::Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmds,
                                 std::shared_ptr<App::Provider::AppConfigProvider> appConfigProvider) {
  _externalCmdsService = std::move(externalCmds);
  _appConfigProvider = std::move(appConfigProvider);
}

void MoreGamesService::Initialize() {
  _externalCmdsService->OnExternalCmdRecieved().Add(this, &MoreGamesService::OnExternalCmd);
}

void MoreGamesService::Dispose() {
  _externalCmdsService->OnExternalCmdRecieved().Remove(this, &MoreGamesService::OnExternalCmd);
}

void MoreGamesService::OnExternalCmd(ExternalCmds::ExternalRecieveCmdId /*id*/, const std::string& /*text*/) {}

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
