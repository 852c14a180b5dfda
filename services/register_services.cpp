#include "services/register_services.h"

#include "engine/core/device.h"
#include "engine/core/reflect/type_registry.h"
#include "services/bootstrap/app_container.h"
#include "services/bootstrap/boot_strap_installer.h"
#include "services/bootstrap/component_installer.h"
#include "services/bootstrap/monetization_installer.h"
#include "services/cheats/cheat_service.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/application_event_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/general/platform_element.h"
#include "services/notifications/alarm_notification_service.h"
#include "services/popups/popup_service.h"
#include "services/preloader/start_preloader.h"
#include "services/scenes/scene_service.h"
#include "services/settings/mixer_opt_listener.h"
#include "services/settings/options.h"
#include "services/settings/options_bar.h"
#include "services/settings/options_window.h"
#include "services/sound/play_sound.h"
#include "services/sound/sound_manager.h"
#include "services/sound/sound_service.h"
#include "foundation/blocks/sound_output.h"

void RegisterServicesComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using engine::RuntimePlatform;

  registry.Enum<RuntimePlatform>("RuntimePlatform", {{"Android", RuntimePlatform::Android},
                                                     {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                     {"WebGLPlayer", RuntimePlatform::WebGLPlayer},
                                                     {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                     {"LinuxEditor", RuntimePlatform::LinuxEditor},
                                                     {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                     {"OSXEditor", RuntimePlatform::OSXEditor}});

  registry.AddAbstract<General::Installers::ComponentInstaller>("ComponentInstaller");
  registry.Add<TestAds::Core::BootStrapInstaller>("BootStrapInstaller")
      .Base<General::Installers::ComponentInstaller>()
      .Field("_adsService", &TestAds::Core::BootStrapInstaller::_adsService)
      .Field("_cheatService", &TestAds::Core::BootStrapInstaller::_cheatService)
      .Field("_popupService", &TestAds::Core::BootStrapInstaller::_popupService)
      .Field("_sceneService", &TestAds::Core::BootStrapInstaller::_sceneService)
      .Field("_soundService", &TestAds::Core::BootStrapInstaller::_soundService);

  registry.Add<General::MainThreadDispatcher>("MainThreadDispatcher");
  registry.Add<General::GlobalCoroutinePlayer>("GlobalCoroutinePlayer");
  registry.Add<General::ApplicationEventService>("ApplicationEventService");
  registry.Add<General::PlatformElement>("PlatformElement").Field("_platform", &General::PlatformElement::_platform);

  registry.Add<Quor_common::Cheats::CheatService>("CheatService");
  registry.Add<Quor_common::AlarmNotifications::AlarmNotificationService>("AlarmNotificationService");
  registry.Add<ExternalCmds::ExternalCmdsService>("ExternalCmdsService");
  registry.Add<Quor_common::PopupsService::PopupService>("PopupService");
  registry.Add<Quor_common::Scenes::SceneSerivce>("SceneSerivce");
  registry.Add<Sounds::SoundService>("SoundService");
  registry.Add<StartPreloader>("StartPreloader")
      .Field("txt", &StartPreloader::txt)
      .Field("bar", &StartPreloader::bar);

  registry.Add<MixerOptListener>("MixerOptListener").Field("soundsMixer", &MixerOptListener::soundsMixer);
  registry.Add<OptionsBar>("OptionsBar")
      .Field("muteImg", &OptionsBar::muteImg)
      .Field("mutedColor", &OptionsBar::mutedColor)
      .Field("unmutedColor", &OptionsBar::unmutedColor)
      .Field("mutedIcon", &OptionsBar::mutedIcon)
      .Field("unmutedIcon", &OptionsBar::unmutedIcon)
      .Operation("OnClick_Mute", &OptionsBar::OnClick_Mute)
      .Operation("OnClick_Options", &OptionsBar::OnClick_Options);
  registry.Add<OptionsWindow>("OptionsWindow")
      .Field("musicVol", &OptionsWindow::musicVol)
      .Field("soundsVol", &OptionsWindow::soundsVol)
      .Field("accelerometerToggle", &OptionsWindow::accelerometerToggle)
      .Field("debugObjects", &OptionsWindow::debugObjects)
      .Operation("Show", &OptionsWindow::Show)
      .Operation("Hide", &OptionsWindow::Hide)
      .Operation("OnMusicSliderChanged", &OptionsWindow::OnMusicSliderChanged)
      .Operation("OnSoundsSliderChanged", &OptionsWindow::OnSoundsSliderChanged)
      .Operation("OnUseAccelerationToggleChange", &OptionsWindow::OnUseAccelerationToggleChange)
      .Operation("OnClick_GotoMainMenu", &OptionsWindow::OnClick_GotoMainMenu)
      .Operation("UpClickCounter", &OptionsWindow::UpClickCounter);
  registry.Add<SoundManager>("SoundManager")
      .Field("maxSoundDuplicates", &SoundManager::maxSoundDuplicates)
      .Operation("StopAllSounds", &SoundManager::StopAllSounds);
  registry.Struct<PlaySound::RandClipInfo>("RandClipInfo")
      .Field("name", &PlaySound::RandClipInfo::name)
      .Field("rollByZero", &PlaySound::RandClipInfo::rollByZero)
      .Field("clips", &PlaySound::RandClipInfo::clips)
      .Field("source", &PlaySound::RandClipInfo::source)
      .Field("pullSize", &PlaySound::RandClipInfo::pullSize);
  registry.Add<PlaySound>("PlaySound")
      .Field("idName", &PlaySound::idName)
      .Field("source", &PlaySound::source)
      .Field("randSounds", &PlaySound::randSounds)
      .Operation("PlayRand", &PlaySound::PlayRand)
      .Operation("IsPlaying", &PlaySound::IsPlaying)
      .Operation("Stop", &PlaySound::Stop);
  // The foundation's sound blocks reach the settings' effects group through this slot.
  SoundOutput::SetEffectsGroupProvider(&MixerOptListener::EffectsGroup);

  registry.AddResetHook([] {
    MixerOptListener::inst = nullptr;
    OptionsWindow::inst = nullptr;
    Options::ResetInstance();
    SoundManager::ResetInstance();
    SoundManager::Source::ResetIds();
    PlaySound::ResetRegistry();
    TestAds::Core::AppContainer::ResetStatics();
    General::Installers::MonetizationInstaller::ResetBindings();
    General::MainThreadDispatcher::ClearQueue();
    General::ApplicationEventService::OnAppFocus = nullptr;
  });
}
