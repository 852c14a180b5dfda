#include "ads/register_ads.h"

#include "ads/admob/admob_implementation.h"
#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/backfill/cross_promo_ads_window_full_screen.h"
#include "ads/backfill/independent_translation_for_install.h"
#include "ads/dummy/editor_ads_window.h"
#include "ads/glue/loading_ui.h"
#include "ads/kidoz/kidoz_implementation.h"
#include "ads/layout/cross_promo_ads_banner_size.h"
#include "ads/layout/ui_save_area_anchor.h"
#include "ads/unityads/unity_ads_implementation.h"
#include "ads/consent/consent_revoke_button.h"
#include "ads/mediation/ads_service.h"
#include "ads/mediation/monetization_bindings.h"
#include "ads/glue/ads_button.h"
#include "ads/glue/no_internet_ui.h"
#include "engine/core/reflect/type_registry.h"
#include "services/bootstrap/monetization_installer.h"

namespace {

// House ads, their localizer, the layout components, the simulated ad window and the loading
// screens.
void RegisterBackFill(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon::AdsService;
  using namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo;
  using Quor_common::AdsService::AdsType;
  using Quor_common::AdsService::EditorAdsWindow;
  using StoreId = QuorSubmodules::QuorCommon::StoreImplementations::Stores::StoreId;

  registry.Enum<AdsType>("AdsType", {{"Unknown", AdsType::Unknown},
                                     {"Banner", AdsType::Banner},
                                     {"Interstitial", AdsType::Interstitial},
                                     {"Reward", AdsType::Reward},
                                     {"RewardedInterstitial", AdsType::RewardedInterstitial},
                                     {"AppOpen", AdsType::AppOpen}});
  registry.Enum<StoreId>("StoreId", {{"DEFAULT", StoreId::DEFAULT},
                                     {"STORE_GOOGLEPLAY", StoreId::STORE_GOOGLEPLAY},
                                     {"STORE_APPSTORE", StoreId::STORE_APPSTORE},
                                     {"STORE_AMAZON", StoreId::STORE_AMAZON},
                                     {"STORE_HUAWEI", StoreId::STORE_HUAWEI},
                                     {"STORE_YANDEX", StoreId::STORE_YANDEX},
                                     {"STORE_CRAZY", StoreId::STORE_CRAZY},
                                     {"STORE_PIX", StoreId::STORE_PIX},
                                     {"STORE_DISTRIBUTION", StoreId::STORE_DISTRIBUTION}});
  registry.Enum<CrossPromoGraphicsType>("CrossPromoGraphicsType", {{"Splash", CrossPromoGraphicsType::Splash},
                                                                   {"Banner", CrossPromoGraphicsType::Banner},
                                                                   {"Icon", CrossPromoGraphicsType::Icon}});
  registry.Enum<Align>("Align", {{"None", Align::None},
                                 {"Top", Align::Top},
                                 {"Bottom", Align::Bottom},
                                 {"Full", Align::Full},
                                 {"FullScreen", Align::FullScreen}});

  registry.Struct<CrossPromoBtnColor>("CrossPromoBtnColor")
      .Field("_storeId", &CrossPromoBtnColor::_storeId)
      .Field("_clr", &CrossPromoBtnColor::_clr);
  registry.Struct<GraphicsImageType>("GraphicsImageType")
      .Field("_image", &GraphicsImageType::_image)
      .Field("_graphicsType", &GraphicsImageType::_graphicsType);
  registry.AddAbstract<CrossPromoAdsWindow>("CrossPromoAdsWindow")
      .Field("_graphicsImageTypes", &CrossPromoAdsWindow::_graphicsImageTypes)
      .Field("_adsType", &CrossPromoAdsWindow::_adsType)
      .Field("_linkButton", &CrossPromoAdsWindow::_linkButton)
      .Operation("Show", &CrossPromoAdsWindow::Show)
      .Operation("Close", &CrossPromoAdsWindow::Close)
      .Operation("Skip", &CrossPromoAdsWindow::Skip)
      .Operation("OnLinkClick", &CrossPromoAdsWindow::OnLinkClick);
  registry.Add<CrossPromoAdsWindowBanner>("CrossPromoAdsWindowBanner").Base<CrossPromoAdsWindow>();
  registry.Add<CrossPromoAdsWindowFullScreen>("CrossPromoAdsWindowFullScreen")
      .Base<CrossPromoAdsWindow>()
      .Field("_progressBar", &CrossPromoAdsWindowFullScreen::_progressBar)
      .Field("_closeButton", &CrossPromoAdsWindowFullScreen::_closeButton)
      .Field("_appNameText", &CrossPromoAdsWindowFullScreen::_appNameText)
      .Field("_bgImage", &CrossPromoAdsWindowFullScreen::_bgImage);
  registry.Add<CrossPromoAdsView>("CrossPromoAdsView")
      .Field("_colors", &CrossPromoAdsView::_colors)
      .Field("_adsWindows", &CrossPromoAdsView::_adsWindows)
      .Field("_dummyBg", &CrossPromoAdsView::_dummyBg)
      .Field("_dummyCanvas", &CrossPromoAdsView::_dummyCanvas)
      .Operation("EnableDummy", &CrossPromoAdsView::EnableDummy)
      .Operation("DisableDummy", &CrossPromoAdsView::DisableDummy);
  registry.Add<IndependentTranslationForInstall>("IndependentTranslationForInstall")
      .Field("text", &IndependentTranslationForInstall::text)
      .Operation("OnLocalizedCallback", &IndependentTranslationForInstall::OnLocalizedCallback);

  registry.Add<UiSaveAreaAnchor>("UiSaveAreaAnchor")
      .Field("_align", &UiSaveAreaAnchor::_align)
      .Field("needToSaveY", &UiSaveAreaAnchor::needToSaveY)
      .Operation("UpdatePosition", &UiSaveAreaAnchor::UpdatePosition);
  registry.Add<CrossPromoAdsBannerCorrectToSaveArea>("CrossPromoAdsBannerCorrectToSaveArea")
      .Field("align", &CrossPromoAdsBannerCorrectToSaveArea::align);
  registry.Add<CrossPromoAdsBannerSize>("CrossPromoAdsBannerSize")
      .Field("_bannerHeight", &CrossPromoAdsBannerSize::_bannerHeight);

  registry.Add<EditorAdsWindow>("EditorAdsWindow")
      .Field("_adsType", &EditorAdsWindow::_adsType)
      .Field("_progressBar", &EditorAdsWindow::_progressBar)
      .Field("_closeButton", &EditorAdsWindow::_closeButton)
      .Field("_linkText", &EditorAdsWindow::_linkText)
      .Field("_url", &EditorAdsWindow::_url)
      .Operation("Show", &EditorAdsWindow::Show)
      .Operation("Close", &EditorAdsWindow::Close)
      .Operation("Skip", &EditorAdsWindow::Skip)
      .Operation("OnLinkClick", &EditorAdsWindow::OnLinkClick);

  registry.Add<LoadingUi>("LoadingUi")
      .Field("progress", &LoadingUi::progress)
      .Operation("ResetToDefaults", &LoadingUi::ResetToDefaults);
  registry.Add<InterstitialLoadingUi>("InterstitialLoadingUi")
      .Field("progress", &InterstitialLoadingUi::progress)
      .Field("closeButton", &InterstitialLoadingUi::closeButton)
      .Field("defaultLoadingTime", &InterstitialLoadingUi::defaultLoadingTime)
      .Operation("OnCloseBtn", &InterstitialLoadingUi::OnCloseBtn)
      .Operation("Close", &InterstitialLoadingUi::Close)
      .Operation("ResetToDefaults", &InterstitialLoadingUi::ResetToDefaults);
}

}  // namespace

void RegisterAdsComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;

  RegisterBackFill(registry);
  registry.Add<AdsService::AdsService>("AdsService")
      .Field("_crossPromoAdsView", &AdsService::AdsService::_crossPromoAdsView);
  registry.Add<Consent::ConsentRevokeButton>("ConsentRevokeButton")
      .Operation("UpdateButton", &Consent::ConsentRevokeButton::UpdateButton)
      .Operation("OnClick_Revoke", &Consent::ConsentRevokeButton::OnClick_Revoke);
  registry.Add<NoInternetUi>("NoInternetUi")
      .Field("hideAnimTime", &NoInternetUi::hideAnimTime)
      .Field("canvasGroup", &NoInternetUi::canvasGroup)
      .Field("bntYes", &NoInternetUi::bntYes)
      .Field("btnNo", &NoInternetUi::btnNo);
  registry.Add<AdsButton>("AdsButton")
      .Field("maxWaitForRewardTime", &AdsButton::maxWaitForRewardTime)
      .Field("waitPanel", &AdsButton::waitPanel)
      .Field("waitProgressBar", &AdsButton::waitProgressBar)
      .Field("noInternetPanel", &AdsButton::noInternetPanel)
      .Field("onRewardEvent", &AdsButton::onRewardEvent)
      .Operation("ShowAd", &AdsButton::ShowAd)
      .Operation("GetReward", &AdsButton::GetReward);

  General::Installers::MonetizationInstaller::SetBindings(AdsService::AdsMonetizationBindings());

  registry.AddResetHook([] {
    AdsButton::NoRewardedAds = false;
    QuorSubmodules::QuorAds::AdmobImplementation::ResetState();
    AdsService::Implementations::UnityAds::UnityAdsImplementation::ResetState();
    AdsService::Implementations::Kidoz::KidozImplementation::ResetState();
    InterstitialLoadingUi::ResetInstance();
  });
}
