// YandexBanner: the Yandex banner unit. Each load makes a banner view at the top centre, as wide
// as the safe area and 50 dp high (100 dp on devices over 6.5 inches); once loaded it is shown or
// hidden as the service wants and a refresh loop replaces it every refreshRate seconds of game
// time once it is nominally shown (standing still at time scale 0). A load failure drops the view
// and reloads after the error delay. GetBannerSize reports the stored size, shown or not.
// ScreenUtilsExtensions converts dp to pixels by the SDK's screen scale. Main thread.
// Shown by tests/yandex_test.cpp.
#pragma once

#include <memory>

#include "ads/units/base_ad_script.h"
#include "engine/math/vector2.h"
#include "engine/platform/yandex_ads.h"

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex {

struct ScreenUtilsExtensions {
  static int ConvertDpToPixels(float dp);
};

class YandexBanner final : public BaseAdScript {
 public:
  explicit YandexBanner(float refresh = 60.f) : BaseAdScript(AdsType::Banner), refreshRate(refresh) {}
  void Init(std::shared_ptr<Player> player, std::shared_ptr<Executor> executor, const App::AppConfig& appConfig) override;
  bool IsReadyToShow() const override { return _isLoaded; }
  bool IsExecutingNow() const override { return _isShowingNominaly; }
  void Dispose() override;
  void Show();
  void Hide();
  engine::Vector2 GetBannerSize() const;
  void UpdateExistsBanner();
  void RequestNewAdAfter(float seconds);
  static float DeviceDiagonalSizeInInches();
  static int GetBannerHeightForDevice();

  App::MobileStoreConfig _mobileStoreConfig;
  std::shared_ptr<engine::yandex::Banner> _banner;
  bool _isLoaded = false;
  bool _isShowingNominaly = false;
  engine::Vector2 _bannerMaxPixelSize;  // screen pixels
  float refreshRate = 60.f;             // seconds of game time
  engine::Coroutine _reloadingBanner;
  engine::Coroutine _waitForStartLoadCoroutine;

 private:
  void Load();
  void DestroyBanner();
  engine::Routine RefreshBanner();

  engine::Multicast<>::Token _loadedToken = 0;
  engine::Multicast<const std::string&>::Token _failedToken = 0;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::Yandex
