// IRateService / RateService: sends the player to the app's store page to rate it and remembers
// that (int 1 under "com.rate.alreadyRated", stored before the page opens). This build takes the
// Google Play road; the App Store and web-store roads exist and are never made. A store link
// the configuration lacks is logged and opens nothing. Main thread. Shown by tests/rate_service_test.cpp.
#pragma once

#include <memory>

#include "services/app_config/app_config_provider.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/popups/popup_service.h"

namespace QuorSubmodules::QuorCommon::Rate {

class IRateService {
 public:
  virtual ~IRateService() = default;
  virtual bool AlreadyRated() const = 0;
  virtual void TryToRate() = 0;
  virtual void BadVote() = 0;
};

class IRateImplementation {
 public:
  virtual ~IRateImplementation() = default;
  virtual void TryToRate() = 0;
};

// Opens the configured link of one store (the app's page there).
class StoreLinkRateImplementation : public IRateImplementation {
 public:
  StoreLinkRateImplementation(const App::AppConfig& appConfig, StoreImplementations::Stores::StoreId store)
      : appConfig_(&appConfig), store_(store) {}
  void TryToRate() override;

 private:
  const App::AppConfig* appConfig_;
  StoreImplementations::Stores::StoreId store_;
};

class GooglePlayRateImplementation final : public StoreLinkRateImplementation {
 public:
  explicit GooglePlayRateImplementation(const App::AppConfig& appConfig)
      : StoreLinkRateImplementation(appConfig, StoreImplementations::Stores::StoreId::STORE_GOOGLEPLAY) {}
};

class AppStoreRateImplementation final : public StoreLinkRateImplementation {
 public:
  explicit AppStoreRateImplementation(const App::AppConfig& appConfig)
      : StoreLinkRateImplementation(appConfig, StoreImplementations::Stores::StoreId::STORE_APPSTORE) {}
};

// The web store's road through the hosting page: logged in and rating available: the page's own
// dialog; rated already: the AlreadyRated popup; not logged in: DoYouWantToLogin, and on Yes a
// login, then again from the start.
class YandexStoreImplementation final : public IRateImplementation {
 public:
  YandexStoreImplementation(std::shared_ptr<Quor_common::PopupsService::PopupService> popupService,
                            std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService)
      : popupService_(std::move(popupService)), externalCmdsService_(std::move(externalCmdsService)) {}
  void TryToRate() override;

 private:
  std::shared_ptr<Quor_common::PopupsService::PopupService> popupService_;
  std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService_;
};

class RateService final : public IRateService {
 public:
  static constexpr const char* RATED_PREFS_KEY = "com.rate.alreadyRated";

  void Construct(std::shared_ptr<Quor_common::PopupsService::PopupService> popupsService,
                 std::shared_ptr<ExternalCmds::IExternalCmdsService> externalCmdsService,
                 std::shared_ptr<App::Provider::IAppConfigProvider> appConfigProvider);

  bool AlreadyRated() const override;
  void TryToRate() override;
  void BadVote() override;

 private:
  std::unique_ptr<IRateImplementation> _rateImplementation;
  std::shared_ptr<App::Provider::IAppConfigProvider> _appConfigProvider;
};

}  // namespace QuorSubmodules::QuorCommon::Rate
