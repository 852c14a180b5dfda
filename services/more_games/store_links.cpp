/*
 * Two independent lookups from an id to a link, which differ in how they treat a miss: the store
 * lookup reads the configuration, logs an error and returns false, while the account lookup reads
 * a fixed table and quietly returns an empty string.
 */
#include "services/more_games/store_links.h"

#include <map>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

bool OpenStoreLink(const App::AppConfig& appConfig, StoreImplementations::Stores::StoreId store) {
  auto it = appConfig.Links.find(store);
  if (it == appConfig.Links.end()) {
    // The store is logged as its number, the enum's underlying value.
    engine::Debug::LogError("Store links: the app configuration has no link for store " +
                            std::to_string(static_cast<int>(store)) + "; nothing opens");
    return false;
  }
  engine::Application::OpenURL(it->second);
  // True means that a link was found and handed over, not that the device managed to open it.
  return true;
}

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService

namespace QuorSubmodules::QuorMonetization::WebLinks {

std::string AccountLinks::GetLinkOf(AccountId accountId) {
  // Built on the first call and kept for later ones; callers get a copy of the string.
  static const std::map<AccountId, std::string> links{
      {AccountId::QuorGames, "market://search?q=pub:Quor+Games"},
      {AccountId::QuorKids, "market://search?q=pub:Quor+Kids"},
      {AccountId::QuorPuzzles, "market://search?q=pub:Quor+Puzzles"},
      {AccountId::QuorQuests, "market://search?q=pub:Quor+Quests"},
      {AccountId::QuorStudio, "market://search?q=pub:Quor+Studio"}};
  auto it = links.find(accountId);
  return it == links.end() ? std::string() : it->second;
}

}  // namespace QuorSubmodules::QuorMonetization::WebLinks
