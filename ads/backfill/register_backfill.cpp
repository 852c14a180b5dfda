/*
 * Tells the type registry the names of the house-ad enums, structs and components, with their
 * fields and operations. Each entry pairs a text with an enumerator or a member pointer. The
 * compiler checks the second half of a pair but not the text, so renaming a member in code leaves
 * its registered name as it was until the text is changed as well. Value types come first, then
 * the abstract window, then the components.
 */
#include "ads/backfill/register_backfill.h"

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/backfill/cross_promo_ads_window.h"
#include "ads/backfill/cross_promo_ads_window_full_screen.h"
#include "ads/backfill/independent_translation_for_install.h"
#include "engine/core/reflect/type_registry.h"
#include "services/app_config/store_id.h"

// Adds to the registry it is given and keeps no state of its own.
void RegisterBackfillComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon::AdsService;
  using namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo;
  using StoreId = QuorSubmodules::QuorCommon::StoreImplementations::Stores::StoreId;

  // The texts repeat the enumerators' spelling, and each is tied to the enumerator itself, so no
  // numeric value is written here.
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
  // Pairs a store with a colour; the view's _colors holds a list of these.
  registry.Struct<CrossPromoBtnColor>("CrossPromoBtnColor")
      .Field("_storeId", &CrossPromoBtnColor::_storeId)
      .Field("_clr", &CrossPromoBtnColor::_clr);
  // Ties an image element to the kind of picture it shows, as listed in a window's
  // _graphicsImageTypes.
  registry.Struct<GraphicsImageType>("GraphicsImageType")
      .Field("_image", &GraphicsImageType::_image)
      .Field("_graphicsType", &GraphicsImageType::_graphicsType);
  // The members shared by the windows are listed once here; the two concrete windows below refer
  // to this entry through Base.
  registry.AddAbstract<CrossPromoAdsWindow>("CrossPromoAdsWindow")
      .Field("_graphicsImageTypes", &CrossPromoAdsWindow::_graphicsImageTypes)
      .Field("_adsType", &CrossPromoAdsWindow::_adsType)
      .Field("_linkButton", &CrossPromoAdsWindow::_linkButton)
      .Operation("Show", &CrossPromoAdsWindow::Show)
      .Operation("Close", &CrossPromoAdsWindow::Close)
      .Operation("Skip", &CrossPromoAdsWindow::Skip)
      .Operation("OnLinkClick", &CrossPromoAdsWindow::OnLinkClick);
  // The banner window registers nothing beyond its base.
  registry.Add<CrossPromoAdsWindowBanner>("CrossPromoAdsWindowBanner").Base<CrossPromoAdsWindow>();
  // Only the element references are listed. _localizator is left out and keeps the platform locale
  // source of its default constructor.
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
  // dicts is not registered, so its starting value is the in-class one, the table from
  // InstallTable.
  registry.Add<IndependentTranslationForInstall>("IndependentTranslationForInstall")
      .Field("text", &IndependentTranslationForInstall::text)
      .Operation("OnLocalizedCallback", &IndependentTranslationForInstall::OnLocalizedCallback);
}
