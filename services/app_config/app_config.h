// AppConfig, MobileStoreConfig, CrossPromoConfig: the app configuration document, a JSON object
// read once at start (keys are the field names; stores are keyed by StoreId member names).
// Missing keys keep the defaults below; a value of the wrong type, an unknown store name or an
// unreadable document is logged with where it was and skipped. Looking up a store a map lacks
// is a missing-key error (std::map::at). Shown by tests/app_config_provider_test.cpp.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/device.h"
#include "services/app_config/store_id.h"

namespace QuorSubmodules::QuorCommon::App {

using StoreImplementations::Stores::StoreId;

// Ad settings of one store.
struct MobileStoreConfig {
  int BannerCheckDelaySeconds = 0;     // seconds between banner re-checks
  int InterstitialColdownSeconds = 0;  // seconds of interstitial cooldown
  int Account = 0;                     // the maker's publisher account; not read
  std::string Admob_appIdKey;
  std::string Admob_idInterstitial;
  std::string Admob_idReward;
  std::string Admob_idRewardInterstitial;
  std::string Admob_idBanner;
  std::string Admob_idAppopen;
  bool Admob_useAppOpen = false;
  bool Admob_useSetTagForChildDirectedTreatmentTrue = false;
  bool Admob_useNpa = false;
  bool Admob_useMaxContentRatingG = false;
  int Admob_waitLoadAfterNormalSeconds = 1;  // seconds before a reload after a normal close
  int Admob_waitLoadAfterErrorSeconds = 15;  // seconds before a reload after an error
  engine::ScreenOrientation Admob_appOpenOrientation = engine::ScreenOrientation::Portrait;  // not read
  std::vector<std::string> Admob_testDevices;
  std::string UnityAds_gameId;
  std::string UnityAds_idInterstitial;
  std::string UnityAds_idReward;
  std::string UnityAds_idBanner;
  bool UnityAds_useTestMode = false;
  int UnityAds_waitLoadAfterNormalSeconds = 1;  // seconds
  int UnityAds_waitLoadAfterErrorSeconds = 15;  // seconds
  std::string Kidoz_publisherId;
  std::string Kidoz_securityToken;
  int Kidoz_waitLoadAfterNormalSeconds = 1;  // seconds
  int Kidoz_waitLoadAfterErrorSeconds = 15;  // seconds
  std::string Huawei_idInterstitial;
  std::string Huawei_idReward;
  std::string Huawei_idBanner;
  std::string Huawei_idSplash;
  std::string Huawei_splashOrientation;
  std::string Huawei_splashTitle;
  std::string Huawei_splashSubText;
  bool Huawei_useTestMode = false;
  int Huawei_waitLoadAfterNormalSeconds = 1;  // seconds
  int Huawei_waitLoadAfterErrorSeconds = 15;  // seconds
  std::string Yandex_idInterstitial;
  std::string Yandex_idReward;
  std::string Yandex_idBanner;
  std::string Yandex_idAppOpen;
  int Yandex_waitLoadAfterNormalSeconds = 1;  // seconds
  int Yandex_waitLoadAfterErrorSeconds = 15;  // seconds
  bool BackFill_skippableReward = false;
  std::string DISTRIBUTIONAppId;

  void DebugFillExampleData() {}
};

// The apps that house ads promote, per store.
struct CrossPromoConfig {
  std::map<StoreId, std::vector<std::string>> AvailableCrossPromos;

  // One id of the STORE_GOOGLEPLAY list (else the DEFAULT list) drawn at random on every read;
  // none when neither list exists or it is empty.
  std::optional<std::string> BackFillAppId() const;
  // The same list, or none.
  const std::vector<std::string>* GetPromosList() const;
  void DebugFillExampleData();
};

struct AppConfig {
  std::string AppId;
  std::map<StoreId, MobileStoreConfig> MobileStoreConfigs;
  App::CrossPromoConfig CrossPromoConfig;
  std::map<std::string, std::string> LocalizedAppName;                     // by language code
  std::map<StoreId, std::map<std::string, std::string>> LocalizedAppNameStores;  // by language code
  std::map<StoreId, std::string> Links;                                    // the app's store page per store
  std::map<StoreId, std::string> OverrideAppID;                            // not read
  float Rating = 0.f;                                                      // not read
  int VotesCount = 0;                                                      // not read

  void DebugFillExampleData() {}

  // The document's fields; `where` names it in the log.
  static AppConfig Parse(std::string_view json, std::string_view where);
};

// The StoreId of a member name ("STORE_GOOGLEPLAY"), or none.
std::optional<StoreId> StoreIdByName(std::string_view name);
std::string_view StoreIdName(StoreId id);

}  // namespace QuorSubmodules::QuorCommon::App
