#include "services/localization/localization_adapter.h"

#include <utility>

namespace Quor_common::Localizations {

using QuorSubmodules::QuorCommon::ExternalCmds::ExternalRecieveCmdId;

void LocalizationAdapter::Construct(
    std::shared_ptr<QuorSubmodules::QuorCommon::General::GlobalCoroutinePlayer> coroutinePlayer,
    std::shared_ptr<QuorSubmodules::QuorCommon::ExternalCmds::IExternalCmdsService> externalCmds) {
  _coroutinePlayer = std::move(coroutinePlayer);
  _externalCmdsService = std::move(externalCmds);
}

void LocalizationAdapter::Initialize() {
  _externalCmdsService->OnExternalCmdRecieved().Add(this, &LocalizationAdapter::OnExternalCmd);
}

void LocalizationAdapter::Dispose() {
  _externalCmdsService->OnExternalCmdRecieved().Remove(this, &LocalizationAdapter::OnExternalCmd);
}

void LocalizationAdapter::OnExternalCmd(ExternalRecieveCmdId /*id*/, const std::string& /*text*/) {}

}  // namespace Quor_common::Localizations
