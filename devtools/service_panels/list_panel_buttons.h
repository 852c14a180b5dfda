// The list panels' buttons: a framework scene, a popup, a language; each captioned with its item.
// Shown by tests/service_panels_test.cpp.
#pragma once

#include <string>

#include "devtools/service_panels/detail/list_button.h"
#include "services/popups/popup_id.h"
#include "services/scenes/scene_id.h"

namespace Quor_common::Cheats::Panels::Scenes {

class ScenePanelBtn final : public detail::ListButton<::SceneId> {
 public:
  void Init(SceneId sceneId, std::function<void(SceneId)> callback) {
    ListButton::Init(sceneId, std::move(callback), NameOf(sceneId));
  }
};

}  // namespace Quor_common::Cheats::Panels::Scenes

namespace Quor_common::Cheats::Panels {

class PopupPanelBtn final : public detail::ListButton<QuorSubmodules_Data::QuorCommon::PopupsService::PopupId> {
 public:
  using PopupId = QuorSubmodules_Data::QuorCommon::PopupsService::PopupId;
  void Init(PopupId popupId, std::function<void(PopupId)> callback) {
    ListButton::Init(popupId, std::move(callback), NameOf(popupId));
  }
};

}  // namespace Quor_common::Cheats::Panels

namespace Quor_common::Cheats::Panels::Languages {

class LangCheatButton final : public detail::ListButton<std::string> {
 public:
  void Init(const std::string& langId, std::function<void(std::string)> callback) {
    ListButton::Init(langId, std::move(callback), langId);
  }
};

}  // namespace Quor_common::Cheats::Panels::Languages
