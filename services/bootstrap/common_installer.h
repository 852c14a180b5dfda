// CommonInstaller: binds LocalizationAdapter, PopupService, SceneSerivce, MoreGamesService,
// RateService, SoundService and MusicService, in that order, one instance each, all made when
// the container is built, and the injectors of the framework's buttons and players that
// templates made through the container carry. Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/di/fwd.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

class CommonInstaller {
 public:
  CommonInstaller() = delete;
  static void Install(engine::DiContainer& container, std::shared_ptr<engine::Template> popupService,
                      std::shared_ptr<engine::Template> sceneService, std::shared_ptr<engine::Template> soundsService);
};

}  // namespace QuorSubmodules::QuorCommon::General::Installers
