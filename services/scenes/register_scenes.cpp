/*
 * Describes the scene-switching types to the registry, so that templates can set the service's
 * cover and a button's target.
 */
#include "services/scenes/register_scenes.h"

#include "engine/core/reflect/type_registry.h"
#include "services/scenes/load_screen.h"
#include "services/scenes/scene_id.h"
#include "services/scenes/scene_service.h"
#include "services/scenes/ui_button_load_scene.h"

void RegisterScenesServiceComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::Scenes::LoadScreen;
  using Quor_common::Scenes::SceneSerivce;
  using Quor_common::Scenes::UiButtonLoadScene;

  // These names match what NameOf returns. A new scene has to be added here, in NameOf and in
  // kSceneIds.
  registry.Enum<SceneId>("SceneId", {{"None", SceneId::None}, {"Main", SceneId::Main}});
  registry.Add<LoadScreen>("LoadScreen");
  registry.Add<SceneSerivce>("SceneSerivce").Field("_loadScreen", &SceneSerivce::_loadScreen);
  registry.Add<UiButtonLoadScene>("UiButtonLoadScene")
      .Field("_sceneId", &UiButtonLoadScene::_sceneId)
      .Field("_withLoadScreen", &UiButtonLoadScene::_withLoadScreen);
}
