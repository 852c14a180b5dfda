/*
 * Runs the developer overlay, from its state at creation to the panel behind a clicked button.
 * Awake first hands the service to its child inputs, then settles the shown state, then builds the
 * tool bar. Enable, Disable and Toggle go through SetEnabled, which keeps the flag, the canvas and
 * the stored preference in step. A click on a tool button comes back as CheatToolClick, which
 * replaces the open panel and hides the bar.
 */
#include "devtools/cheat_service/cheat_service.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "devtools/cheat_service/cheat_btn_for_trusted_device.h"
#include "devtools/cheat_service/cheat_tool_list.h"
#include "devtools/cheat_service/konami_code_catcher.h"
#include "devtools/cheat_service/trusted_devices_data.h"
#include "engine/core/device.h"
#include "engine/core/instantiate.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/di/di_container.h"
#include "engine/di/instantiate_injected.h"
#include "foundation/utils/plon_utils.h"
#include "services/bootstrap/app_container.h"

namespace Quor_common::Cheats {

void CheatService::Awake() {
  // The hidden button and the gesture catcher of the service's own template get the service here:
  // the container is still making it.
  std::shared_ptr<CheatService> self(std::shared_ptr<CheatService>(), this);
  // self owns nothing: it is an aliasing pointer with an empty owner, non-null but without a share
  // in the service's lifetime. The children that receive it must therefore not use it after the
  // service is gone.
  for (auto* button : GetComponentsInChildren<Core::CheatBtnForTrustedDevice>(true)) button->Construct(self);
  for (auto* catcher : GetComponentsInChildren<Core::KonamiCodeCatcher>(true)) catcher->Construct(self);
  if (!Core::TrustedDevicesData::ThisDeviceIsListed()) engine::Prefs::SetInt(CHEAT_SERVICE_PREFS_KEY, 0);
  // Both branches write the preference again, so a development build leaves a stored 1 behind even
  // when it read 0.
  if (engine::Application::isDebugBuild() || engine::Prefs::GetInt(CHEAT_SERVICE_PREFS_KEY, 0) == 1)
    Enable();
  else
    Disable();
  BuildToolBar();
}

std::shared_ptr<CheatService> CheatService::FromAppContainer() {
  engine::DiContainer* container = TestAds::Core::AppContainer::Existing();
  return container ? container->TryResolve<CheatService>() : nullptr;
}

void CheatService::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  PlonUtils::ControllActive(_canvas.get(), enabled);
  engine::Prefs::SetInt(CHEAT_SERVICE_PREFS_KEY, enabled ? 1 : 0);
}

void CheatService::Enable() { SetEnabled(true); }

void CheatService::Disable() { SetEnabled(false); }

void CheatService::Toggle() { SetEnabled(!_isEnabled); }

void CheatService::OpenToolBar() { PlonUtils::ControllActive(_toolBar.get(), true); }

void CheatService::CloseToolBar() { PlonUtils::ControllActive(_toolBar.get(), false); }

void CheatService::BuildToolBar() {
  std::vector<std::shared_ptr<CheatToolList>> lists = engine::Resources::LoadAll<CheatToolList>(CHEAT_PANELS_DIR);
  // The sort is stable, so lists with equal Order stay in the order in which they were loaded.
  std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  if (Core::BtnCheatTool* reference = _btnCheatToolReference.get()) {
    // The copies are placed beside the reference button and activated by Init; the reference
    // itself is hidden once the copying is done.
    engine::Transform* parent = reference->transform().parent();
    for (const auto& list : lists)
      for (const std::string& id : list->GetIds())
        if (auto* button = engine::Instantiate(*reference, parent))
          button->Init(id, [this](const std::string& panel) { CheatToolClick(panel); });
    reference->gameObject().SetActive(false);
  }
  CloseToolBar();
}

void CheatService::CheatToolClick(std::string id) {
  // The previous panel goes first, even when the new id then leads to no panel.
  if (Panels::BaseCheatPanel* opened = _openedCheatPanel.get()) engine::Destroy(&opened->gameObject());
  _openedCheatPanel = {};
  auto panel = engine::Resources::Load<engine::Template>(std::string(CHEAT_PANELS_DIR) + "/" + id);
  if (!_diContainer) _diContainer = TestAds::Core::AppContainer::Existing();
  // The template is checked before anything is made, so one without a panel component on its root
  // leaves no untracked object in the scene.
  if (panel && panel->root() && panel->root()->GetComponent<Panels::BaseCheatPanel>() && _diContainer) {
    engine::GameObject* made = engine::InstantiateInjected(*_diContainer, *panel, _cheatPanelsParent.get());
    if (auto* opened = made ? made->GetComponent<Panels::BaseCheatPanel>() : nullptr) {
      _openedCheatPanel = engine::Ref<Panels::BaseCheatPanel>(opened);
      opened->Open();
    }
  }
  CloseToolBar();
}

}  // namespace Quor_common::Cheats
