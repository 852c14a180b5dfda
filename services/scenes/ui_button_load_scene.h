// UiButtonLoadScene: an interface object that, when clicked, plays "ui-click" and asks the
// scene service for its scene. Its services come from the app container. Main thread.
// Shown by tests/scene_service_test.cpp.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "services/scenes/scene_service.h"
#include "services/sound/sound_service.h"

namespace Quor_common::Scenes {

class UiButtonLoadScene final : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  SceneId _sceneId = SceneId::None;
  bool _withLoadScreen = true;

  void Construct(std::shared_ptr<SceneSerivce> sceneSerivce,
                 std::shared_ptr<QuorSubmodules::QuorCommon::Sounds::SoundService> soundService) {
    _sceneSerivce = std::move(sceneSerivce);
    _soundService = std::move(soundService);
  }
  void OnPointerClick(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<SceneSerivce> _sceneSerivce;
  std::shared_ptr<QuorSubmodules::QuorCommon::Sounds::SoundService> _soundService;
};

}  // namespace Quor_common::Scenes
