/*
 * Binds the services that do not depend on the kind of monetization, then registers injectors for
 * the components that use them. Services that are scene components go through FromTemplate, which
 * copies a template or falls back to a new object; the others are constructed by the container
 * itself. The order of the bindings matters, because initialisation hooks run in that order.
 */
#include "services/bootstrap/common_installer.h"

#include <utility>

#include "engine/di/di_container.h"
#include "services/bootstrap/service_objects.h"
#include "services/localization/language_views.h"
#include "services/localization/localization_adapter.h"
#include "services/more_games/more_games_service.h"
#include "services/music/music_service.h"
#include "services/popups/popup_close_button.h"
#include "services/popups/popup_service.h"
#include "services/rate/rate_buttons.h"
#include "services/rate/rate_service.h"
#include "services/scenes/scene_service.h"
#include "services/scenes/ui_button_load_scene.h"
#include "services/sound/button_sound_control.h"
#include "services/sound/sound_service.h"

namespace QuorSubmodules::QuorCommon::General::Installers {

void CommonInstaller::Install(engine::DiContainer& container, std::shared_ptr<engine::Template> popupService,
                              std::shared_ptr<engine::Template> sceneService,
                              std::shared_ptr<engine::Template> soundsService) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::PopupsService::PopupService;
  using Quor_common::Scenes::SceneSerivce;

  container.Bind<Quor_common::Localizations::LocalizationAdapter>()
      .AsSelf()
      .As<Quor_common::Localizations::ILocalizationService>()
      .NonLazy();
  // The factory keeps the template pointer until the container asks for the service. The text
  // "_popupService" serves only the error message, where it names the installer field that holds
  // no usable template.
  container.Bind<PopupService>()
      .AsSelf()
      .FromFactory(FromTemplate<PopupService>(std::move(popupService), "_popupService", "PopupService"))
      .NonLazy();
  container.Bind<SceneSerivce>()
      .AsSelf()
      .FromFactory(FromTemplate<SceneSerivce>(std::move(sceneService), "_sceneService", "SceneSerivce"))
      .NonLazy();
  // Made with the eager services, before any initialisation hook runs.
  container.Bind<MoreGamesService::MoreGamesService>().AsSelf().As<MoreGamesService::IMoreGamesService>().NonLazy();
  // Bound under its interface alone, unlike its neighbours, so users have to ask for IRateService.
  container.Bind<Rate::RateService>().As<Rate::IRateService>().NonLazy();
  container.Bind<Sounds::SoundService>()
      .AsSelf()
      .FromFactory(FromTemplate<Sounds::SoundService>(std::move(soundsService), "_soundService", "SoundService"))
      .NonLazy();
  container.Bind<Sounds::MusicController::MusicService>().AsSelf().NonLazy();

  // The components of popups and other templates made through the container.
  container.RegisterInjector<Quor_common::PopupsService::Buttons::PopupCloseButton>();
  // When a template is copied, the service component is injected directly and its other components
  // go through InjectInto, which relies on registrations like these. A new button or player that
  // takes services needs its own line here to be reached that way.
  container.RegisterInjector<PopupsService::Buttons::PopupOpenButton>();
  container.RegisterInjector<Quor_common::Scenes::UiButtonLoadScene>();
  container.RegisterInjector<Sounds::ButtonSoundControl>();
  container.RegisterInjector<Sounds::MusicController::MusicPlayer>();
  container.RegisterInjector<Localizations::ButtonSetLanguage>();
  container.RegisterInjector<Localizations::LocalizationIndicator>();
  container.RegisterInjector<Rate::RateButton>();
  container.RegisterInjector<MoreGamesService::ButtonMoreGames>();
}

}  // namespace QuorSubmodules::QuorCommon::General::Installers
