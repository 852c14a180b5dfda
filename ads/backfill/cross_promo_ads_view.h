// CrossPromoAdsView: the house-ad view inside the ad service's template, over its windows. A
// full-screen show pauses banners with the view as token, shows a window of the format drawn
// at random and, when it closes, resumes banners and then answers the caller (the newest caller
// per format). A format without a window, or a window whose promoted app cannot be read, is
// logged and answered at once with no ad. Banners: the "_Top" banner windows. The ad service is
// resolved from the container on first need. Main thread. Shown by tests/cross_promo_ads_view_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/backfill/cross_promo_ads_window.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/fwd.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "services/ads/i_ads_service.h"
#include "services/app_config/store_id.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

struct CrossPromoBtnColor {
  StoreImplementations::Stores::StoreId _storeId = StoreImplementations::Stores::StoreId::DEFAULT;
  engine::Color _clr = engine::Color::white();  // link-button colour, 0..1 per channel
};

class CrossPromoAdsView : public engine::Behaviour {
 public:
  using AdsType = Quor_common::AdsService::AdsType;

  void Construct(std::shared_ptr<engine::DiContainer> container) { _diContainer = std::move(container); }
  void SetAdsService(std::shared_ptr<Quor_common::AdsService::IAdsService> service) { _adsService = std::move(service); }

  void Init();
  void ShowReward(std::function<void(bool)> callback);
  void ShowRewardedInterstitial(std::function<void(bool)> callback);
  void ShowInterstitial(std::function<void()> callback);
  void ShowAppOpen(std::function<void()> /*callback*/) {}
  void ShowBanner();
  void HideBanner();
  bool IsWindowActive(AdsType type) const;
  engine::Vector2 GetBannerSize() const;
  void EnableDummy();
  void DisableDummy();

  void RewardCloseCallback(bool isSuccess);
  void RewardInterCloseCallback(bool isSuccess);
  void InterstitialCloseCallback(bool isSuccess);

  std::vector<CrossPromoBtnColor> _colors;
  std::vector<engine::Ref<CrossPromoAdsWindow>> _adsWindows;
  engine::Ref<engine::Image> _dummyBg;
  engine::Ref<engine::GameObject> _dummyCanvas;
  std::function<void(bool)> _rewardCloseCallback;
  std::function<void(bool)> _rewardInterCloseCallback;
  std::function<void()> _interstitialCloseCallback;

 private:
  Quor_common::AdsService::IAdsService* adsService();
  // Shows a window of the format closing into `onClose`; false (logged) when none can show.
  bool ShowWindow(AdsType type, std::function<void(bool)> onClose);

  std::shared_ptr<engine::DiContainer> _diContainer;
  std::shared_ptr<Quor_common::AdsService::IAdsService> _adsService;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo
