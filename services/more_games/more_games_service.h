// IMoreGamesService / MoreGamesService: opens the maker's page of apps on the build's target
// store: Google Play and the App Store the Android store's publisher link, the web store a
// developer page under the domain the hosting page reports, any other store its configured
// link. A plain object bound as itself with both hooks. Main thread.
// Shown by tests/more_games_service_test.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/app_config/app_config_provider.h"
#include "services/external_cmds/external_cmds_service.h"

namespace QuorSubmodules::QuorCommon::MoreGamesService {

class IMoreGamesService {
 public:
  virtual ~IMoreGamesService() = default;
  virtual void OpenMoreGames() = 0;
};

class MoreGamesService final : public IMoreGamesService {
 public:
  static inline const std::string AndroidPublisherLink = "market://search?q=pub:Quor+Games";
  static constexpr const char* kPublisherName = "Quor Games";

  void Construct(std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService,
                 std::shared_ptr<App::Provider::AppConfigProvider> appConfigProvider);
  void Initialize();
  void Dispose();

  void OpenMoreGames() override;
  // The store road; OpenMoreGames takes the build's target store.
  void OpenMoreGames(StoreImplementations::Stores::StoreId store);

 private:
  void OnExternalCmd(ExternalCmds::ExternalRecieveCmdId id, const std::string& text);

  std::shared_ptr<ExternalCmds::IExternalCmdsService> _externalCmdsService;
  std::shared_ptr<App::Provider::AppConfigProvider> _appConfigProvider;
};

// The web store's developer page script for a reported domain, or none when the domain is not
// a plain host name (letters, digits, '.' and '-' only): page text never becomes script.
std::optional<std::string> WebStoreScript(const std::string& domain, const std::string& publisherName);

}  // namespace QuorSubmodules::QuorCommon::MoreGamesService
