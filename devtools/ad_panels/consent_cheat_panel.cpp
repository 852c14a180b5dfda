/*
 * The panel polls instead of listening for changes: Start draws the state once, then a coroutine
 * redraws it after each one-second wait. Redraws and button presses ask the debug service for the
 * back end anew, so one that appears or goes away later is noticed without restarting the panel.
 */
#include "devtools/ad_panels/consent_cheat_panel.h"

#include <string>

#include "foundation/utils/plon_utils.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Consent {

void ConsentCheatPanel::Start() {
  UpdateView();
  StartCoroutine(Refresh());
}

engine::Routine ConsentCheatPanel::Refresh() {
  while (true) {
    co_await engine::WaitForSeconds(1.f);
    UpdateView();
  }
}

void ConsentCheatPanel::UpdateView() {
  auto* implementation = _implementation();
  // This comes before the early return, so the two views are switched correctly even with no back
  // end or no status text.
  ControllViewActive(implementation != nullptr);
  if (!implementation || !_status) return;
  // A missing consent service is shown as False.
  const bool needed = _consentService && _consentService->IsNeedForThisStore();
  _status->SetText(std::string("IsNeedForThisStore: ") + (needed ? "True" : "False") + "\n" +
                   implementation->DebugStatus() + "\n");
}

void ConsentCheatPanel::ControllViewActive(bool isActiveView) {
  PlonUtils::ControllActive(_activeView.get(), isActiveView);
  PlonUtils::ControllActive(_unactiveView.get(), !isActiveView);
}

void ConsentCheatPanel::OnClick_Reset() {
  if (auto* implementation = _implementation()) implementation->DebugReset();
}

void ConsentCheatPanel::OnClick_Revoke() {
  if (auto* implementation = _implementation()) implementation->Revoke();
}

void ConsentCheatPanel::OnClick_Update() {
  if (auto* implementation = _implementation()) implementation->DebugUpdate();
}

void ConsentCheatPanel::OnClick_LoadForm() {
  if (auto* implementation = _implementation()) implementation->DebugLoadForm();
}

void ConsentCheatPanel::OnClick_ShowForm() {
  if (auto* implementation = _implementation()) implementation->DebugShowForm();
}

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Consent
