#include "services/app_config/app_config.h"

#include <array>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace QuorSubmodules::QuorCommon::App {

namespace {

using StoreImplementations::Stores::StoreId;

constexpr std::array<std::pair<std::string_view, StoreId>, 9> kStoreNames{{
    {"DEFAULT", StoreId::DEFAULT},
    {"STORE_GOOGLEPLAY", StoreId::STORE_GOOGLEPLAY},
    {"STORE_APPSTORE", StoreId::STORE_APPSTORE},
    {"STORE_AMAZON", StoreId::STORE_AMAZON},
    {"STORE_HUAWEI", StoreId::STORE_HUAWEI},
    {"STORE_YANDEX", StoreId::STORE_YANDEX},
    {"STORE_CRAZY", StoreId::STORE_CRAZY},
    {"STORE_PIX", StoreId::STORE_PIX},
    {"STORE_DISTRIBUTION", StoreId::STORE_DISTRIBUTION},
}};

std::optional<StoreId> StoreByName(std::string_view name) {
  for (const auto& [text, id] : kStoreNames)
    if (text == name) return id;
  return std::nullopt;
}

}  // namespace

AppConfig AppConfig::Parse(std::string_view json, std::string_view where) {
  AppConfig config;
  engine::JsonResult read = engine::ParseJson(json);
  const nlohmann::json& doc = read.value;
  if (!read.ok() || !doc.is_object()) {
    engine::Debug::LogError("AppConfig: " + std::string(where) + " is not a JSON object");
    return config;
  }
  auto links = doc.find("Links");
  if (links == doc.end()) return config;
  if (!links->is_object()) {
    engine::Debug::LogError("AppConfig: " + std::string(where) + ": \"Links\" is not an object");
    return config;
  }
  for (const auto& [name, link] : links->items()) {
    std::optional<StoreId> store = StoreByName(name);
    if (!store || !link.is_string()) {
      engine::Debug::LogError("AppConfig: " + std::string(where) + ": link \"" + name + "\" skipped");
      continue;
    }
    config.Links[*store] = link.get<std::string>();
  }
  return config;
}

}  // namespace QuorSubmodules::QuorCommon::App
