/*
 * Turns a click into a scene request, skipping the sound or the load when its service is absent.
 */
#include "services/scenes/ui_button_load_scene.h"

#include "services/general/scene_injection.h"

namespace Quor_common::Scenes {

void UiButtonLoadScene::Awake() {
  if (!_sceneSerivce) QuorSubmodules::QuorCommon::General::Installers::InjectFromAppContainer(*this);
}

void UiButtonLoadScene::OnPointerClick(engine::PointerEventData&) {
  // Plays even while a load is running, when the scene service drops the request.
  if (_soundService) _soundService->Play("ui-click", QuorSubmodules::QuorCommon::Sounds::SoundType::Sfx);
  if (_sceneSerivce) _sceneSerivce->LoadScene(_sceneId, _withLoadScreen);
}

}  // namespace Quor_common::Scenes
