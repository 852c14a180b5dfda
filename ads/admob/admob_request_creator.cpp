/*
 * Translates the store's settings into what the AdMob SDK takes: extras for each ad request, and
 * one configuration for the whole SDK. The class holds no state, so the results depend on the
 * configuration passed in.
 */
#include "ads/admob/admob_request_creator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"

namespace QuorSubmodules::QuorAds {

AdmobRequestCreator& AdmobRequestCreator::Inst() {
  static AdmobRequestCreator instance;
  return instance;
}

engine::AdRequest AdmobRequestCreator::CreateAdRequest(const QuorCommon::App::MobileStoreConfig& config) const {
  engine::AdRequest request;
  // A flag that is off adds no key at all, so with both off the extras stay as the request was
  // created.
  if (config.Admob_useNpa) request.extras["npa"] = "1";
  if (config.Admob_useMaxContentRatingG) request.extras["max_ad_content_rating"] = "G";
  return request;
}

std::optional<engine::RequestConfiguration> AdmobRequestCreator::CreateRequestConfiguration(
    const QuorCommon::App::MobileStoreConfig& config) const {
  engine::RequestConfiguration configuration;
  if (config.Admob_useSetTagForChildDirectedTreatmentTrue) configuration.tagForUnderAgeOfConsent = true;
  engine::Debug::Log(fmt::format("AdMob: mobileStoreConfig.Admob_testDevices = {}", config.Admob_testDevices));
  engine::Debug::Log(fmt::format("AdMob: mobileStoreConfig.Admob_testDevicesCnt = {}", config.Admob_testDevices.size()));
  for (const std::string& id : config.Admob_testDevices) configuration.testDeviceIds.push_back(id);
  // This path has no empty result: even with no test devices and the flag off, a configuration is
  // returned.
  return configuration;
}

}  // namespace QuorSubmodules::QuorAds
