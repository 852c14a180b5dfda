// AdmobBanner: the AdMob banner unit. A banner view at the top, full width, is loaded once and
// kept hidden until Show; a load failure destroys the view and reloads after the error delay.
// Its reported height is 25 pixels more than the view's own. Main thread.
// Shown by tests/admob_units_test.cpp.
#pragma once

#include <memory>

#include "ads/units/base_ad_script.h"
#include "engine/math/vector2.h"
#include "engine/platform/mobile_ads.h"

namespace QuorSubmodules::QuorAds {

class AdmobBanner final : public BaseAdScript {
 public:
  AdmobBanner() : BaseAdScript(AdsType::Banner) {}

  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor,
            const QuorCommon::App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowingNominaly; }
  void Dispose() override;

  void Show();
  void Hide();
  engine::Vector2 GetBannerSize() const;
  void LoadAd();
  void RequestNewAdAfter(float seconds);

 private:
  void DestroyView();
  void Unsubscribe();

  QuorCommon::App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::BannerView> _bannerView;
  engine::Coroutine _reloadWait;
  bool _isShowingNominaly = false;
  bool _isLoaded = false;
  engine::Multicast<>::Token _loadedToken = 0;
  engine::Multicast<const engine::AdError&>::Token _failedToken = 0;
  engine::Multicast<>::Token _openedToken = 0;
  engine::Multicast<>::Token _closedToken = 0;
  engine::Multicast<const engine::AdValue&>::Token _paidToken = 0;
};

}  // namespace QuorSubmodules::QuorAds
