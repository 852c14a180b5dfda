/*
 * Fills a table with three functions and returns it; nothing is bound until a caller runs one of
 * them on its container. The ad service function registers the injectors for the house-ad view,
 * windows and anchors before it binds the service made from the template. That binding and the
 * consent service's are non-lazy, while the dispatcher's is lazy.
 */
#include "ads/mediation/monetization_bindings.h"

#include <utility>

#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/backfill/cross_promo_ads_window_full_screen.h"
#include "ads/consent/consent_service.h"
#include "ads/core/app_open_event_dispatcher.h"
#include "ads/layout/ui_save_area_anchor.h"
#include "ads/mediation/ads_service.h"
#include "engine/di/di_container.h"
#include "services/bootstrap/service_objects.h"

namespace QuorSubmodules::QuorCommon::AdsService {

General::Installers::MonetizationBindings AdsMonetizationBindings() {
  General::Installers::MonetizationBindings bindings;
  bindings.adsService = [](engine::DiContainer& container, std::shared_ptr<engine::Template> original) {
    // The house-ad view and windows inside the template, and the layout anchors of later templates.
    container.RegisterInjector<Implementations::CrossPromo::CrossPromoAdsView>();
    // Both window types name the Construct of CrossPromoAdsWindow explicitly, so the two are
    // injected through the same method.
    container.RegisterInjector<CrossPromoAdsWindowFullScreen>(&Implementations::CrossPromo::CrossPromoAdsWindow::Construct);
    container.RegisterInjector<CrossPromoAdsWindowBanner>(&Implementations::CrossPromo::CrossPromoAdsWindow::Construct);
    container.RegisterInjector<UiSaveAreaAnchor>();
    // The template pointer is moved into the factory, so `original` is empty after this statement.
    container.Bind<AdsService>()
        .AsSelf()
        .As<Quor_common::AdsService::IAdsService>()
        .As<IAdsDebugInfo>()
        .FromFactory(General::Installers::FromTemplate<AdsService>(std::move(original), "_adsService",
                                                                           "AdsService"))
        .NonLazy();
  };
  bindings.consentService = [](engine::DiContainer& container) {
    container.Bind<Consent::ConsentService>()
        .AsSelf()
        .As<Consent::IConsentService>()
        .As<Consent::IConsentServiceDebug>()
        .WithConstruct(&Consent::ConsentService::Constuct)
        .NonLazy();
  };
  // Bound by its interface alone, without AsSelf, unlike the two services.
  bindings.appOpenEventDispatcher = [](engine::DiContainer& container) {
    container.Bind<AppOpenEventDispatcher>().As<IAppOpenEventDispatcher>().Lazy();
  };
  return bindings;
}

}  // namespace QuorSubmodules::QuorCommon::AdsService
