#include "ads/core/remote_priority_uri_provider.h"

#include <cctype>
#include <map>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "services/app_config/app_config_provider.h"

namespace {

using StoreId = RemotePriorityUriProvider::StoreId;

const std::map<StoreId, std::string>& Aliases() {
  static const std::map<StoreId, std::string> aliases{
      {StoreId::STORE_HUAWEI, "huawei"},     {StoreId::STORE_APPSTORE, "ios"},
      {StoreId::STORE_GOOGLEPLAY, "gp"},     {StoreId::STORE_YANDEX, "_yandex"},
      {StoreId::STORE_DISTRIBUTION, "_gd"},  {StoreId::STORE_CRAZY, "_crazy"},
  };
  return aliases;
}

// Query values are letters, digits and ".-_" here; anything else is percent-encoded.
std::string Encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> RemotePriorityUriProvider::StoreAlias(StoreId storeId) {
  auto it = Aliases().find(storeId);
  if (it == Aliases().end()) return std::nullopt;
  return it->second;
}

std::string RemotePriorityUriProvider::GameTypeAlias(QuorSubmodules::QuorCommon::AdsService::GameTypeId gameType) {
  return gameType == QuorSubmodules::QuorCommon::AdsService::GameTypeId::Quest ? "other" : "dressup";
}

std::string RemotePriorityUriProvider::GetLink(StoreId storeId) {
  std::string host = engine::Current<engine::DeviceState>().settings().Get("ads.priorityhost", kDefaultHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/ads/ads.php?id=" + Encode(QuorSubmodules::QuorCommon::App::Provider::kPackageIdentifier) +
         "&store=" + Encode(StoreAlias(storeId).value_or(""));
}

std::string RemotePriorityUriProvider::GetFileNameWithoutXtFor(StoreId storeId) {
  return "remotePriority_" + StoreAlias(storeId).value_or("");
}

std::string RemotePriorityUriProvider::GetFileNameFor(StoreId storeId) {
  return GetFileNameWithoutXtFor(storeId) + ".json";
}
