// UnitAdsImplementation: the base of the network adapters whose formats are ad units of their
// own: shows, the banner and the app-open pause go straight to the units; readiness, "showing
// now" and Dispose ask only the units UseUnits chose (none before). A network without an
// app-open unit takes NoAppOpenUnit: its app-open is answered at once and never paused. Main
// thread. Shown by the networks' tests (admob, unityads, kidoz, yandex).
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/core/i_ads_implementation.h"
#include "ads/units/base_ad_script.h"

namespace QuorSubmodules::QuorCommon::AdsService {

struct NoAppOpenUnit {
  void Show(std::function<void()> closeCallback) {
    if (closeCallback) closeCallback();
  }
  bool IsPaused() const { return false; }
  void SetIsPaused(bool /*paused*/) {}
};

namespace detail {
// The units of `type`; more than one is logged with `duplicateError` ("{operation}", "{type}")
// unless it is empty.
std::vector<BaseAdScript*> UnitsOfType(const std::vector<BaseAdScript*>& units, Quor_common::AdsService::AdsType type,
                                       std::string_view duplicateError, const char* operation);
}  // namespace detail

template <class Interstitial, class Reward, class Banner, class AppOpen = NoAppOpenUnit>
class UnitAdsImplementation : public IAdsImplementation {
 public:
  void ShowReward(std::function<void(bool)> closeCallback) override { _reward.Show(std::move(closeCallback)); }
  void ShowInterstitial(std::function<void()> closeCallback) override { _interstitial.Show(std::move(closeCallback)); }
  void ShowAppOpen(std::function<void()> closeCallback) override { _appOpen.Show(std::move(closeCallback)); }
  void ShowBanner() override { _banner.Show(); }
  void HideBanner() override { _banner.Hide(); }
  engine::Vector2 GetBannerSize() override { return _banner.GetBannerSize(); }
  bool AppOpen_IsPaused() const override { return _appOpen.IsPaused(); }
  void SetAppOpen_IsPaused(bool paused) override { _appOpen.SetIsPaused(paused); }
  bool IsReadyForShow(AdsType type) const override {
    return BaseAdScript::FirstReadyToShow(UnitsOf(type, "IsReadyForShow"));
  }
  bool IsExecutionNow(AdsType type) const override {
    return BaseAdScript::AnyExecutingNow(UnitsOf(type, "IsExecutionNow"));
  }
  void Dispose() override {
    for (BaseAdScript* unit : _ads) unit->Dispose();
  }

  // The units in use.
  const std::vector<BaseAdScript*>& ads() const { return _ads; }

 protected:
  // `duplicateUnitsError`: the log line for two units of one format, "" for none.
  explicit UnitAdsImplementation(std::string_view duplicateUnitsError = {}) : _duplicateUnitsError(duplicateUnitsError) {}

  // The units in use become those of `candidates` whose format is in `types`.
  void UseUnits(std::initializer_list<BaseAdScript*> candidates, const std::set<AdsType>& types) {
    _ads.clear();
    for (BaseAdScript* unit : candidates)
      if (types.count(unit->adsType) != 0) _ads.push_back(unit);
  }
  std::vector<BaseAdScript*> UnitsOf(AdsType type, const char* operation) const {
    return detail::UnitsOfType(_ads, type, _duplicateUnitsError, operation);
  }

  Interstitial _interstitial;
  Reward _reward;
  Banner _banner;
  AppOpen _appOpen;
  std::vector<BaseAdScript*> _ads;

 private:
  std::string_view _duplicateUnitsError;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService
