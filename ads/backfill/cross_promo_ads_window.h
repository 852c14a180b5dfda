// CrossPromoAdsWindow: one house-ad window of the view, serving one format. Its first Init
// draws one promoted app from the app configuration's cross-promotion list, reads its document
// "AppConfig/BackFill/" + id and keeps it for the window's life; the link is that app's page
// for the target store, else the maker's site; pictures come once from the raw resources
// "AppConfig/BackFill/" + AppId + "_" + kind (a missing one stops the remaining slots). Init is
// false, logged, when the promoted app cannot be read. Close answers true, Skip false.
// CrossPromoAdsWindowBanner is the banner form. Shown by tests/cross_promo_ads_view_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/ads/ads_type.h"
#include "services/app_config/app_config_provider.h"

enum class CrossPromoGraphicsType { Splash = 1, Banner = 2, Icon = 3 };

struct GraphicsImageType {
  engine::Ref<engine::Image> _image;                               // the picture slot
  CrossPromoGraphicsType _graphicsType = CrossPromoGraphicsType::Splash;
};

namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo {

class CrossPromoAdsWindow : public engine::Behaviour {
 public:
  using AdsType = Quor_common::AdsService::AdsType;
  static constexpr int BANNER_W = 1024;  // pixels
  static constexpr int BANNER_H = 150;   // pixels

  void Construct(std::shared_ptr<App::Provider::IAppConfigProvider> provider) { appConfigProvider = std::move(provider); }

  bool Init(std::function<void()> onLinkClick, std::function<void(bool)> onClose);
  void Show();
  void Close();
  void Skip();
  void OnLinkClick();
  void SetBtnColor(engine::Color colour);
  AdsType adsType() const { return _adsType; }

  std::shared_ptr<App::Provider::IAppConfigProvider> appConfigProvider;
  std::vector<GraphicsImageType> _graphicsImageTypes;
  AdsType _adsType = AdsType::Unknown;
  engine::Ref<engine::Button> _linkButton;  // optional
  std::function<void()> _onLinkClick;
  std::function<void(bool)> _onClose;
  std::string _linkUri;

  const std::optional<App::AppConfig>& promotedApp() const { return _promotedApp; }

 protected:
  // The promoted app, read on first need; false (logged) when it cannot be.
  bool EnsurePromotedApp();
  void LoadGraphics();

  std::optional<App::AppConfig> _promotedApp;
};

}  // namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo

class CrossPromoAdsWindowBanner final
    : public QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo::CrossPromoAdsWindow {};
