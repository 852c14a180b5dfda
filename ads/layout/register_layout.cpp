/*
 * Makes the layout components known to the engine's type registry, tying each text name to an enum
 * value, a member or an operation.
 */
#include "ads/layout/register_layout.h"

#include "ads/layout/cross_promo_ads_banner_size.h"
#include "ads/layout/ui_save_area_anchor.h"
#include "engine/core/reflect/type_registry.h"

void RegisterLayoutComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon::AdsService;
  using namespace QuorSubmodules::QuorCommon::AdsService::Implementations::CrossPromo;

  registry.Enum<Align>("Align", {{"None", Align::None},
                                 {"Top", Align::Top},
                                 {"Bottom", Align::Bottom},
                                 {"Full", Align::Full},
                                 {"FullScreen", Align::FullScreen}});
  // Only the settings are registered. The transform, the saved y and the canvas data are filled in
  // Awake, and the ad service comes through Construct or the container.
  registry.Add<UiSaveAreaAnchor>("UiSaveAreaAnchor")
      .Field("_align", &UiSaveAreaAnchor::_align)
      .Field("needToSaveY", &UiSaveAreaAnchor::needToSaveY)
      .Operation("UpdatePosition", &UiSaveAreaAnchor::UpdatePosition);
  registry.Add<CrossPromoAdsBannerCorrectToSaveArea>("CrossPromoAdsBannerCorrectToSaveArea")
      .Field("align", &CrossPromoAdsBannerCorrectToSaveArea::align);
  registry.Add<CrossPromoAdsBannerSize>("CrossPromoAdsBannerSize")
      .Field("_bannerHeight", &CrossPromoAdsBannerSize::_bannerHeight);
}
