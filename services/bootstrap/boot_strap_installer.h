// BootStrapInstaller: the composition root. InstallBindings binds itself, AlarmNotificationService,
// then the monetization and common services, each one instance for the app's life; Initialize
// starts the ad service for rewarded ads. Its five templates are data of the container's object.
// Shown by tests/boot_strap_installer_test.cpp.
#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "services/bootstrap/component_installer.h"

namespace TestAds::Core {

class BootStrapInstaller final : public QuorSubmodules::QuorCommon::General::Installers::ComponentInstaller {
 public:
  std::shared_ptr<engine::Template> _adsService;    // template carrying the AdsService component
  std::shared_ptr<engine::Template> _cheatService;  // template carrying the CheatService component
  std::shared_ptr<engine::Template> _popupService;  // template carrying the PopupService component
  std::shared_ptr<engine::Template> _sceneService;  // template carrying the SceneSerivce component
  std::shared_ptr<engine::Template> _soundService;  // template carrying the SoundService component

  void InstallBindings() override;
  // The container's initialisation hook: IAdsService::Init with the single format Reward.
  void Initialize();
};

}  // namespace TestAds::Core
