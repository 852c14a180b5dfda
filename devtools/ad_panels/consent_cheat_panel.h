// ConsentCheatPanel: the consent state, refreshed at start and every second, and five buttons
// driving the consent back end's debug operations (nothing without a back end).
// Shown by tests/ad_panels_test.cpp.
#pragma once

#include <memory>

#include "ads/consent/i_consent_service.h"
#include "devtools/cheat_service/base_cheat_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Consent {

class ConsentCheatPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<engine::Text> _status;
  engine::Ref<engine::GameObject> _activeView;    // shown while a back end exists
  engine::Ref<engine::GameObject> _unactiveView;  // shown while none does

  void Construct(std::shared_ptr<QuorCommon::Consent::IConsentService> consentService,
                 std::shared_ptr<QuorCommon::Consent::IConsentServiceDebug> consentServiceDebug) {
    _consentService = std::move(consentService);
    _consentServiceDebug = std::move(consentServiceDebug);
  }
  void OnClick_Reset();
  void OnClick_Revoke();
  void OnClick_Update();
  void OnClick_LoadForm();
  void OnClick_ShowForm();
  void UpdateView();
  void ControllViewActive(bool isActiveView);

 protected:
  void Start() override;

 private:
  QuorCommon::Consent::IConsentImplementation* _implementation() const {
    return _consentServiceDebug ? _consentServiceDebug->Implementation() : nullptr;
  }
  engine::Routine Refresh();

  std::shared_ptr<QuorCommon::Consent::IConsentService> _consentService;
  std::shared_ptr<QuorCommon::Consent::IConsentServiceDebug> _consentServiceDebug;
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Consent
