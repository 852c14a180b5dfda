// AppConfig: the app configuration document, a JSON object read once at start. Of it this
// record keeps the store links ("Links": an object keyed by StoreId member names). Looking up
// a store the map lacks is a missing-key error (std::map::at). Parse logs what it skips.
// Shown by tests/app_config_provider_test.cpp.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/app_config/store_id.h"

namespace QuorSubmodules::QuorCommon::App {

struct AppConfig {
  std::map<StoreImplementations::Stores::StoreId, std::string> Links;  // the app's store page per store

  // The document's fields; `where` names it in the log. An unreadable document gives an empty
  // record with an error logged; an unknown store name or a non-text link is skipped with one.
  static AppConfig Parse(std::string_view json, std::string_view where);
};

}  // namespace QuorSubmodules::QuorCommon::App
