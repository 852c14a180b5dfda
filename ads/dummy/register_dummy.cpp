/*
 * Makes the simulated ad window known to the type registry under string names, which stay the same
 * when a C++ member is renamed.
 */
#include "ads/dummy/register_dummy.h"

#include "ads/dummy/editor_ads_window.h"
#include "engine/core/reflect/type_registry.h"

void RegisterDummyComponents(engine::TypeRegistry& registry) {
  using Quor_common::AdsService::EditorAdsWindow;

  // The two callbacks are not registered; code sets them through Init.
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
}
