/*
 * Enters four components in the type registry under string names, with pointers to the members
 * that can be reached by name: references as fields, handlers as operations. The strings repeat
 * the C++ names, but the compiler does not compare them, so a renamed member needs a look at its
 * string too.
 */
#include "devtools/ad_panels/register_ad_panels.h"

#include "devtools/ad_panels/ad_switches.h"
#include "devtools/ad_panels/ads_cheat_panel.h"
#include "devtools/ad_panels/consent_cheat_panel.h"
#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/reflect/type_registry.h"

void RegisterAdPanelsComponents(engine::TypeRegistry& registry) {
  using namespace Quor_common::Cheats;
  namespace SP = QuorSubmodules::QuorCommon::Cheats::Panels;

  // AdsBtn has no operation here because its press arrives through the IPointerClickHandler
  // interface.
  registry.Add<SP::Ads::AdsBtn>("AdsBtn").Field("_text", &SP::Ads::AdsBtn::_text).Field("_image", &SP::Ads::AdsBtn::_image);
  registry.Add<SP::Ads::AdsCheatPanel>("AdsCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_adsBtn", &SP::Ads::AdsCheatPanel::_adsBtn)
      .Field("_separator", &SP::Ads::AdsCheatPanel::_separator)
      .Field("_implInfo", &SP::Ads::AdsCheatPanel::_implInfo);
  // The panel does not subscribe its OnClick_ methods to any button itself; these entries offer
  // them by name.
  registry.Add<SP::Consent::ConsentCheatPanel>("ConsentCheatPanel")
      .Base<Panels::BaseCheatPanel>()
      .Field("_status", &SP::Consent::ConsentCheatPanel::_status)
      .Field("_activeView", &SP::Consent::ConsentCheatPanel::_activeView)
      .Field("_unactiveView", &SP::Consent::ConsentCheatPanel::_unactiveView)
      .Operation("OnClick_Reset", &SP::Consent::ConsentCheatPanel::OnClick_Reset)
      .Operation("OnClick_Revoke", &SP::Consent::ConsentCheatPanel::OnClick_Revoke)
      .Operation("OnClick_Update", &SP::Consent::ConsentCheatPanel::OnClick_Update)
      .Operation("OnClick_LoadForm", &SP::Consent::ConsentCheatPanel::OnClick_LoadForm)
      .Operation("OnClick_ShowForm", &SP::Consent::ConsentCheatPanel::OnClick_ShowForm)
      .Operation("UpdateView", &SP::Consent::ConsentCheatPanel::UpdateView)
      .Operation("ControllViewActive", &SP::Consent::ConsentCheatPanel::ControllViewActive);
  registry.Add<OpenAdInspectorButton>("OpenAdInspectorButton").Operation("OnClick", &OpenAdInspectorButton::OnClick);
  // NoRewards does not subscribe to its toggle in Start, so its handler needs an outside caller,
  // by this name or directly.
  registry.Add<NoRewards>("NoRewards")
      .Field("tg", &NoRewards::tg)
      .Operation("OnCheckboxValueChanged", &NoRewards::OnCheckboxValueChanged);
}
