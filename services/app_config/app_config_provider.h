// IAppConfigProvider / AppConfigProvider: the app configuration, read once when the provider
// is made from the text resource "AppConfig/" + the app's package identifier (a constant of the
// build, not the platform's); the same record on every call. A missing resource logs an error and leaves the record empty.
// Shown by tests/app_config_provider_test.cpp.
#pragma once

#include "services/app_config/app_config.h"

namespace QuorSubmodules::QuorCommon::App::Provider {

// The package identifier of this build.
inline constexpr const char* kPackageIdentifier = "com.orbit.quest.morvent";

class IAppConfigProvider {
 public:
  virtual ~IAppConfigProvider() = default;
  virtual const App::AppConfig& AppConfig() const = 0;
};

class AppConfigProvider final : public IAppConfigProvider {
 public:
  AppConfigProvider();
  const App::AppConfig& AppConfig() const override { return _appConfig; }

 private:
  App::AppConfig _appConfig;
};

}  // namespace QuorSubmodules::QuorCommon::App::Provider
