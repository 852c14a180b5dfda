#include "services/register_services.h"

#include "engine/core/device.h"
#include "engine/core/reflect/type_registry.h"
#include "services/bootstrap/app_container.h"
#include "services/bootstrap/boot_strap_installer.h"
#include "services/bootstrap/component_installer.h"
#include "services/bootstrap/monetization_installer.h"
#include "services/external_cmds/external_cmds_service.h"
#include "services/general/application_event_service.h"
#include "services/general/global_coroutine_player.h"
#include "services/general/main_thread_dispatcher.h"
#include "services/general/platform_element.h"
#include "services/external_cmds/game_play_status_service.h"
#include "services/localization/language_views.h"
#include "services/music/music_service.h"
#include "services/notifications/alarm_notification_service.h"
#include "services/popups/popup_close_button.h"
#include "services/popups/popup_service.h"
#include "services/rate/rate_buttons.h"
#include "services/preloader/start_preloader.h"
#include "services/scenes/scene_service.h"
#include "services/scenes/ui_button_load_scene.h"
#include "services/settings/mixer_opt_listener.h"
#include "services/settings/options.h"
#include "services/settings/options_bar.h"
#include "services/settings/options_window.h"
#include "services/sound/play_sound.h"
#include "services/sound/sound_manager.h"
#include "services/sound/button_sound_control.h"
#include "services/sound/sound_service.h"
#include "foundation/blocks/sound_output.h"
#include "services/tilt/on_accelerometer_enabled.h"

namespace {

// The framework's sound, music, popup, scene, language, store, notification and host-page parts.
void RegisterFrameworkServiceComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::PopupsService::BasePopup;
  using Quor_common::PopupsService::PopupCloseResult;
  using Quor_common::PopupsService::PopupService;
  using Quor_common::PopupsService::Buttons::PopupCloseButton;
  using Quor_common::Scenes::LoadScreen;
  using Quor_common::Scenes::SceneSerivce;
  using Quor_common::Scenes::UiButtonLoadScene;
  using Quor_common::SoundsService::SoundSource;
  using QuorSubmodules_Data::QuorCommon::PopupsService::PopupId;
  using Sounds::SoundType;

  registry.Enum<SoundType>("SoundType", {{"Sfx", SoundType::Sfx},
                                         {"Music", SoundType::Music},
                                         {"Voice", SoundType::Voice},
                                         {"Common", SoundType::Common}});
  registry.Enum<PopupId>("PopupId", {{"None", PopupId::None},
                                     {"PushRequest", PopupId::PushRequest},
                                     {"DoYouWantToLogin", PopupId::DoYouWantToLogin},
                                     {"AlreadyRated", PopupId::AlreadyRated},
                                     {"NoSignal", PopupId::NoSignal}});
  registry.Enum<PopupCloseResult>("PopupCloseResult", {{"None", PopupCloseResult::None},
                                                       {"Ok", PopupCloseResult::Ok},
                                                       {"Cancel", PopupCloseResult::Cancel},
                                                       {"Yes", PopupCloseResult::Yes},
                                                       {"No", PopupCloseResult::No}});
  registry.Enum<SceneId>("SceneId", {{"None", SceneId::None}, {"Main", SceneId::Main}});

  registry.Add<ExternalCmds::ExternalCmdsService>("ExternalCmdsService")
      .Operation("Recieve", static_cast<void (ExternalCmds::ExternalCmdsService::*)(const std::string&)>(
                                &ExternalCmds::ExternalCmdsService::Recieve))
      .Operation("SetUserAutentificatedState", &ExternalCmds::ExternalCmdsService::SetUserAutentificatedState)
      .Operation("OnAutentificationClose", &ExternalCmds::ExternalCmdsService::OnAutentificationClose)
      .Operation("SetRateAvailiableState", &ExternalCmds::ExternalCmdsService::SetRateAvailiableState)
      .Operation("SetMoreGames", &ExternalCmds::ExternalCmdsService::SetMoreGames)
      .Operation("SetCurrentLanguage", &ExternalCmds::ExternalCmdsService::SetCurrentLanguage)
      .Operation("SetDomain", &ExternalCmds::ExternalCmdsService::SetDomain)
      .Operation("SdkInited", &ExternalCmds::ExternalCmdsService::SdkInited)
      .Operation("SdkIsNotInited", &ExternalCmds::ExternalCmdsService::SdkIsNotInited)
      .Operation("OnAdsInterstitialOpen", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialOpen)
      .Operation("OnAdsInterstitialClose", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialClose)
      .Operation("OnAdsInterstitialFailed", &ExternalCmds::ExternalCmdsService::OnAdsInterstitialFailed)
      .Operation("OnAdsRewardOpen", &ExternalCmds::ExternalCmdsService::OnAdsRewardOpen)
      .Operation("OnAdsRewardRecieved", &ExternalCmds::ExternalCmdsService::OnAdsRewardRecieved)
      .Operation("OnAdsRewardClose", &ExternalCmds::ExternalCmdsService::OnAdsRewardClose)
      .Operation("OnAdsRewardFailed", &ExternalCmds::ExternalCmdsService::OnAdsRewardFailed)
      .Operation("RateAvailiable", &ExternalCmds::ExternalCmdsService::RateAvailiable)
      .Operation("RateUnavailiable", &ExternalCmds::ExternalCmdsService::RateUnavailiable)
      .Operation("UserLogined", &ExternalCmds::ExternalCmdsService::UserLogined)
      .Operation("UserUnlogined", &ExternalCmds::ExternalCmdsService::UserUnlogined);
  registry.Add<GamePlayStatusService::AutoStatusChanger>("AutoStatusChanger");

  registry.Add<SoundSource>("SoundSource").Field("_audioSource", &SoundSource::_audioSource);
  registry.Add<Sounds::SoundService>("SoundService")
      .Field("_soundSourcePrefab", &Sounds::SoundService::_soundSourcePrefab)
      .Operation("PlaySfx", &Sounds::SoundService::PlaySfx)
      .Operation("Stop", &Sounds::SoundService::Stop)
      .Operation("StopSoundsWithTag", &Sounds::SoundService::StopSoundsWithTag)
      .Operation("StopAll", &Sounds::SoundService::StopAll);
  registry.Add<Sounds::ButtonSoundControl>("ButtonSoundControl")
      .Field("_soundType", &Sounds::ButtonSoundControl::_soundType)
      .Field("_mutedGameObject", &Sounds::ButtonSoundControl::_mutedGameObject)
      .Operation("Click", &Sounds::ButtonSoundControl::Click);
  registry.Add<Sounds::MusicController::MusicPlayer>("MusicPlayer")
      .Field("_playList", &Sounds::MusicController::MusicPlayer::_playList);

  registry.Add<BasePopup>("BasePopup")
      .Field("_showTime", &BasePopup::_showTime)
      .Field("_hideTime", &BasePopup::_hideTime)
      .Field("_hiddenLocalPositionY", &BasePopup::_hiddenLocalPositionY)
      .Field("_bgBlackImage", &BasePopup::_bgBlackImage)
      .Field("_bgShowedAlphaValue", &BasePopup::_bgShowedAlphaValue)
      .Field("_rootTransform", &BasePopup::_rootTransform)
      .Field("_defaultCloseButton", &BasePopup::_defaultCloseButton)
      .Field("_returnCloseButton", &BasePopup::_returnCloseButton)
      .Field("_showByTweenItems", &BasePopup::_showByTweenItems)
      .Field("_showByAlphaItems", &BasePopup::_showByAlphaItems)
      .Operation("LockForClosing", &BasePopup::LockForClosing)
      .Operation("UnlockForClosing", &BasePopup::UnlockForClosing);
  registry.Add<PopupService>("PopupService")
      .Field("_popupsSceneWp", &PopupService::_popupsSceneWp)
      .Field("_canvas", &PopupService::_canvas)
      .Operation("OpenById", &PopupService::OpenById)
      .Operation("ClosePopups", &PopupService::ClosePopups);
  registry.Add<PopupCloseButton>("PopupCloseButton")
      .Field("_popupCloseResult", &PopupCloseButton::_popupCloseResult)
      .Field("_basePopup", &PopupCloseButton::_basePopup)
      .Operation("SimulateClick", &PopupCloseButton::SimulateClick);
  registry.Add<PopupsService::Buttons::PopupOpenButton>("PopupOpenButton")
      .Field("_popupId", &PopupsService::Buttons::PopupOpenButton::_popupId);

  registry.Add<LoadScreen>("LoadScreen");
  registry.Add<SceneSerivce>("SceneSerivce").Field("_loadScreen", &SceneSerivce::_loadScreen);
  registry.Add<UiButtonLoadScene>("UiButtonLoadScene")
      .Field("_sceneId", &UiButtonLoadScene::_sceneId)
      .Field("_withLoadScreen", &UiButtonLoadScene::_withLoadScreen);

  registry.Struct<Localizations::LocalizaedObject>("LocalizaedObject")
      .Field("_langCode", &Localizations::LocalizaedObject::_langCode)
      .Field("_gameObject", &Localizations::LocalizaedObject::_gameObject);
  registry.Add<Localizations::ButtonSetLanguage>("ButtonSetLanguage")
      .Field("_selected", &Localizations::ButtonSetLanguage::_selected)
      .Field("_langCode", &Localizations::ButtonSetLanguage::_langCode)
      .Operation("Click", &Localizations::ButtonSetLanguage::Click);
  registry.Add<Localizations::LocalizationIndicator>("LocalizationIndicator")
      .Field("_objects", &Localizations::LocalizationIndicator::_objects);

  registry.Add<Rate::RateButton>("QuorSubmodules.QuorCommon.Rate.RateButton").Operation("Click", &Rate::RateButton::Click);
  registry.Add<MoreGamesService::ButtonMoreGames>("ButtonMoreGames")
      .Operation("Click", &MoreGamesService::ButtonMoreGames::Click);
  registry.Add<::RateButton>("RateButton").Operation("OnClick", &::RateButton::OnClick);
  registry.Add<MoreGamesButton>("MoreGamesButton").Operation("OnClick", &MoreGamesButton::OnClick);
  registry.Add<LikeScaler>("LikeScaler")
      .Field("firstState", &LikeScaler::firstState)
      .Field("secondState", &LikeScaler::secondState)
      .Field("finalState", &LikeScaler::finalState)
      .Field("speed", &LikeScaler::speed)
      .Field("loop", &LikeScaler::loop)
      .Field("loopDelay", &LikeScaler::loopDelay)
      .Operation("Banner", &LikeScaler::Banner);
}

}  // namespace

void RegisterServicesComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using engine::RuntimePlatform;
  // The ads module (or a test) hands its bindings in after this registration; a reset between
  // worlds must not take them away again.
  General::Installers::MonetizationInstaller::ResetBindings();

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

  registry.Add<Quor_common::AlarmNotifications::AlarmNotificationService>("AlarmNotificationService");
  RegisterFrameworkServiceComponents(registry);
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
  SoundOutput::SetEffectPlayer([](std::shared_ptr<engine::AudioClip> clip) { SoundManager::Instance()->Play(std::move(clip)); });
  registry.Enum<OnAccelerometerEnabled::ActivationMode>(
      "OnAccelerometerEnabled.ActivationMode",
      {{"EnableWhenTrue__DisableWhenFalse", OnAccelerometerEnabled::ActivationMode::EnableWhenTrue__DisableWhenFalse},
       {"DisableWhenTrue__EnableWhenFalse", OnAccelerometerEnabled::ActivationMode::DisableWhenTrue__EnableWhenFalse}});
  registry.Add<OnAccelerometerEnabled>("OnAccelerometerEnabled")
      .Field("activationMode", &OnAccelerometerEnabled::activationMode)
      .Operation("Init", &OnAccelerometerEnabled::Init)
      .Operation("Release", &OnAccelerometerEnabled::Release)
      .Operation("RefreshSelf", &OnAccelerometerEnabled::RefreshSelf)
      .Operation("Refresh", &OnAccelerometerEnabled::Refresh);

  registry.AddResetHook([] {
    MixerOptListener::inst = nullptr;
    OptionsWindow::inst = nullptr;
    Options::ResetInstance();
    SoundManager::ResetInstance();
    SoundManager::Source::ResetIds();
    PlaySound::ResetRegistry();
    TestAds::Core::AppContainer::ResetStatics();
    General::MainThreadDispatcher::ClearQueue();
    General::ApplicationEventService::OnAppFocus = nullptr;
    QuorSubmodules_Data::QuorCommon::Localization::LocalizationIgnore::List.clear();
  });
}
