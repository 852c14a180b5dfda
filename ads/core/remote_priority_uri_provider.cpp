/*
 * Maps a store to its alias and builds from it both the download address and the built-in file
 * names, so one table decides them all.
 */
#include "ads/core/remote_priority_uri_provider.h"

#include <map>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/net/url_encode.h"
#include "services/app_config/app_config_provider.h"

namespace {

using StoreId = RemotePriorityUriProvider::StoreId;

// Some aliases begin with an underscore of their own, so their file names carry two:
// "remotePriority__yandex".
const std::map<StoreId, std::string>& Aliases() {
  static const std::map<StoreId, std::string> aliases{
      {StoreId::STORE_HUAWEI, "huawei"},     {StoreId::STORE_APPSTORE, "ios"},
      {StoreId::STORE_GOOGLEPLAY, "gp"},     {StoreId::STORE_YANDEX, "_yandex"},
      {StoreId::STORE_DISTRIBUTION, "_gd"},  {StoreId::STORE_CRAZY, "_crazy"},
  };
  return aliases;
}

}  // namespace

std::optional<std::string> RemotePriorityUriProvider::StoreAlias(StoreId storeId) {
  auto it = Aliases().find(storeId);
  // The callers below turn none into an empty text, which gives "&store=" with no value and the
  // bare file name "remotePriority_".
  if (it == Aliases().end()) return std::nullopt;
  return it->second;
}

std::string RemotePriorityUriProvider::GameTypeAlias(QuorSubmodules::QuorCommon::AdsService::GameTypeId gameType) {
  return gameType == QuorSubmodules::QuorCommon::AdsService::GameTypeId::Quest ? "other" : "dressup";
}

std::string RemotePriorityUriProvider::GetLink(StoreId storeId) {
  std::string host = engine::Current<engine::DeviceState>().settings().Get("ads.priorityhost", kDefaultHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/ads/ads.php?id=" + engine::UrlEncode(QuorSubmodules::QuorCommon::App::Provider::kPackageIdentifier) +
         "&store=" + engine::UrlEncode(StoreAlias(storeId).value_or(""));
}

std::string RemotePriorityUriProvider::GetFileNameWithoutXtFor(StoreId storeId) {
  return "remotePriority_" + StoreAlias(storeId).value_or("");
}

std::string RemotePriorityUriProvider::GetFileNameFor(StoreId storeId) {
  return GetFileNameWithoutXtFor(storeId) + ".json";
}
