// RemotePriorityUriProvider: the address of the network priority document and the names of its
// built-in defaults, per store. The host (scheme, name and optional port) is the device setting
// "ads.priorityhost", by default the maker's ads host over HTTPS; the path "/ads/ads.php" and
// the query keys id (the app's package identifier) and store (the store alias) are fixed.
// Shown by tests/remote_priority_test.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/core/ad_service_config.h"
#include "services/app_config/store_id.h"

class RemotePriorityUriProvider {
 public:
  using StoreId = QuorSubmodules::QuorCommon::StoreImplementations::Stores::StoreId;
  static constexpr std::string_view kDefaultHost = "https://ads.quor-games.example";

  RemotePriorityUriProvider() = delete;

  // The store's alias ("gp"), or none for a store without one.
  static std::optional<std::string> StoreAlias(StoreId storeId);
  static std::string GameTypeAlias(QuorSubmodules::QuorCommon::AdsService::GameTypeId gameType);
  static std::string GetLink(StoreId storeId);
  static std::string GetFileNameWithoutXtFor(StoreId storeId);
  static std::string GetFileNameFor(StoreId storeId);
};
