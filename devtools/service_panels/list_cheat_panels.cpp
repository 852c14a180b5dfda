/*
 * Each Start gathers its items and gives them to the shared BuildList with the reference button
 * and a press callback. The lists are built in Start, so Construct must run before it: without
 * their service the scene and language lists stay empty, while popup ids come from the type
 * registry and are listed anyway.
 */
#include "devtools/service_panels/list_cheat_panels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect/type_registry.h"

namespace QuorSubmodules::QuorCommon::Cheats::Panels {
namespace detail = Quor_common::Cheats::Panels::detail;

void Scenes::ScenesCheatPanel::Start() {
  std::vector<SceneId> scenes;
  if (_sceneSerivce)
    for (SceneId id : _sceneSerivce->TotalScenes())
      if (id != SceneId::None) scenes.push_back(id);
  detail::BuildList(_referenceButton.get(), scenes, [this](SceneId id) {
    gameObject().SetActive(false);
    if (_sceneSerivce) _sceneSerivce->LoadScene(id, true);
  });
}

void Popups::PopupsCheatPanel::Start() {
  using QuorSubmodules_Data::QuorCommon::PopupsService::PopupId;
  std::vector<PopupId> popups;
  // An enum that is not registered gives an empty list.
  if (const engine::EnumInfo* names = engine::Current<engine::TypeRegistry>().FindEnum(typeid(PopupId)))
    for (const auto& [name, value] : names->values) popups.push_back(static_cast<PopupId>(value));
  // Sorts by numeric value, so the buttons do not depend on the registry's order.
  std::sort(popups.begin(), popups.end());
  detail::BuildList(_referenceButton.get(), popups, [this](PopupId id) {
    gameObject().SetActive(false);
    if (_popupService) _popupService->Open(id);
  });
}

void Languages::LangCheatPanel::Start() {
  std::vector<std::string> languages;
  if (_localizationService) languages = _localizationService->GetAllLanguages();
  detail::BuildList(_referenceButton.get(), languages, [this](const std::string& language) {
    // The code is looked up at the press, for example "Russian" gives "ru".
    if (_localizationService) _localizationService->SetLanguageAndCode(language, _localizationService->GetLanguageCode(language));
    gameObject().SetActive(false);
  });
}

}  // namespace QuorSubmodules::QuorCommon::Cheats::Panels
