// Store links: the configured link of a store opened through the application's open-URL (a
// store the configuration lacks is logged and opens nothing), and the fixed links of this app
// and its maker: ProjectConfig and AccountLinks (read by nothing but the game's own buttons).
// Shown by tests/more_games_service_test.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "services/app_config/app_config.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

// Opens AppConfig.Links[store]; false (logged) when the configuration has no link for it.
bool OpenStoreLink(const App::AppConfig& appConfig, StoreImplementations::Stores::StoreId store);

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService

struct ProjectConfig {
  static constexpr const char* RateUs_GooglePlayUrl = "market://details?id=com.quor.quest";
  static constexpr const char* RateUs_AppStore = "https://apps.apple.com/app/id1000000000";
  static constexpr const char* RateUs_Huawei = "appmarket://details?id=com.quor.quest";
  static constexpr const char* RateUs_Url = RateUs_GooglePlayUrl;
  static constexpr const char* MoreGames_GooglePlayUrl = "https://play.google.com/store/apps/developer?id=Quor+Games";
  static constexpr const char* MoreGames_AppStoreUrl = "https://apps.apple.com/developer/id1000000001";
  static constexpr const char* MoreGames_Huawei = "https://appgallery.huawei.com/#/app/developer/Quor+Games";
  static constexpr const char* MoreGames_Url = MoreGames_GooglePlayUrl;
};

namespace QuorSubmodules::QuorMonetization::WebLinks {

enum class AccountId : std::int32_t { QuorGames = 0, QuorKids = 1, QuorPuzzles = 2, QuorQuests = 3, QuorStudio = 4 };

struct AccountLinks {
  // The store search link of that publisher account; empty for an unknown value.
  static std::string GetLinkOf(AccountId accountId);
};

}  // namespace QuorSubmodules::QuorMonetization::WebLinks
