/*
 * Opens the publisher's page by one of two routes. Most stores are handled at once by opening a
 * link, but the web store needs two steps: OpenMoreGames only asks the host page for its domain,
 * and the answer comes back later as a SetDomain command, from which OnExternalCmd builds and runs
 * the script. That answer is heard only between Initialize and Dispose. A dependency that was not
 * supplied turns its route into a no-op.
 */
#include "services/more_games/more_games_service.h"

#include <cctype>
#include <optional>
#include <utility>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/net/url_encode.h"
#include "engine/platform/host_page.h"
#include "services/more_games/store_links.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

using ExternalCmds::ExternalRecieveCmdId;
using ExternalCmds::ExternalSendingCmdId;
using StoreImplementations::Stores::StoreId;
using StoreImplementations::Stores::TargetStore;

namespace {

// Strips c from both ends and leaves inner ones alone: for "\"ru\"" the first other character is
// at 1 and the last at 2, so two characters are kept. Text made of c alone, or empty text, returns
// early, as substr would throw on npos.
std::string Trim(std::string text, char c) {
  const std::size_t first = text.find_first_not_of(c);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(c) - first + 1);
}

}  // namespace

std::optional<std::string> WebStoreScript(const std::string& domain, const std::string& publisherName) {
  if (domain.empty()) return std::nullopt;
  // The domain is placed inside a quoted script string, where a quote would end the literal. The
  // loop variable is unsigned because std::isalnum is undefined for negative char values.
  for (unsigned char c : domain)
    if (!std::isalnum(c) && c != '.' && c != '-') return std::nullopt;
  const std::string link = "https://yandex." + domain + "/games/developer?name=" + engine::UrlEncode(publisherName);
  return "window.open('" + link + "','_top')";
}

void MoreGamesService::Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService,
                                 std::shared_ptr<App::Provider::AppConfigProvider> appConfigProvider) {
  _externalCmdsService = std::move(externalCmdsService);
  _appConfigProvider = std::move(appConfigProvider);
}

void MoreGamesService::Initialize() {
  if (_externalCmdsService) _externalCmdsService->OnExternalCmdRecieved().Add(this, &MoreGamesService::OnExternalCmd);
}

void MoreGamesService::Dispose() {
  // Remove names the same object and method as Add in Initialize; it must run before this object
  // is destroyed, since the service may outlive it.
  if (_externalCmdsService) _externalCmdsService->OnExternalCmdRecieved().Remove(this, &MoreGamesService::OnExternalCmd);
}

void MoreGamesService::OpenMoreGames() { OpenMoreGames(TargetStore::StoreId()); }

void MoreGamesService::OpenMoreGames(StoreId store) {
  switch (store) {
    case StoreId::STORE_YANDEX:
      if (_externalCmdsService) _externalCmdsService->Send(ExternalSendingCmdId::GetCurrentDomain);
      return;
    case StoreId::STORE_GOOGLEPLAY:
    case StoreId::STORE_APPSTORE: engine::Application::OpenURL(AndroidPublisherLink); return;
    default:
      if (_appConfigProvider) OpenStoreLink(_appConfigProvider->AppConfig(), store);
      return;
  }
}

void MoreGamesService::OnExternalCmd(ExternalRecieveCmdId id, const std::string& text) {
  if (id != ExternalRecieveCmdId::SetDomain) return;
  // The page may send the domain in quotes. A text of quotes alone trims to empty, which also
  // yields no script and ends in the warning.
  std::optional<std::string> script = WebStoreScript(Trim(text, '"'), kPublisherName);
  if (!script) {
    engine::Debug::LogWarning("MoreGamesService: the host page reported a domain that is no host name; nothing opens");
    return;
  }
  if (engine::HasCurrent<engine::IHostPage>()) engine::Current<engine::IHostPage>().EvalScript(*script);
}

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
