// The list panels: one button per framework scene (None left out), per popup id (None first,
// in value order) or per language; a press loads the scene with its load screen, opens the
// popup or switches the language, and the panel hides itself. Services come through Construct.
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <memory>

#include "devtools/cheat_service/base_cheat_panel.h"
#include "devtools/service_panels/list_panel_buttons.h"
#include "engine/core/ref.h"
#include "services/localization/i_localization_service.h"
#include "services/popups/popup_service.h"
#include "services/scenes/scene_service.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Scenes {

class ScenesCheatPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<Quor_common::Cheats::Panels::Scenes::ScenePanelBtn> _referenceButton;

  void Construct(std::shared_ptr<Quor_common::Scenes::SceneSerivce> sceneSerivce) {
    _sceneSerivce = std::move(sceneSerivce);
  }

 protected:
  void Start() override;

 private:
  std::shared_ptr<Quor_common::Scenes::SceneSerivce> _sceneSerivce;
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Scenes

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Popups {

class PopupsCheatPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<Quor_common::Cheats::Panels::PopupPanelBtn> _referenceButton;

  void Construct(std::shared_ptr<Quor_common::PopupsService::PopupService> popupService) {
    _popupService = std::move(popupService);
  }

 protected:
  void Start() override;

 private:
  std::shared_ptr<Quor_common::PopupsService::PopupService> _popupService;
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Popups

namespace QuorSubmodules::QuorCommon::Cheats::Panels::Languages {

class LangCheatPanel final : public Quor_common::Cheats::Panels::BaseCheatPanel {
 public:
  engine::Ref<Quor_common::Cheats::Panels::Languages::LangCheatButton> _referenceButton;

  void Construct(std::shared_ptr<Quor_common::Localizations::ILocalizationService> localizationService) {
    _localizationService = std::move(localizationService);
  }

 protected:
  void Start() override;

 private:
  std::shared_ptr<Quor_common::Localizations::ILocalizationService> _localizationService;
};

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels::Languages
