/*
 * Ties the engine and game modules to one context in two steps: their component types go into the
 * registry, then the slots and frame systems are installed. Whether the run is headless decides
 * the audio output and the display time of simulated ads. The last two functions serve the set-up
 * program: one feeds window events to the current input system, the other builds the app-wide
 * container if its template loads.
 */
#include "app/quest/engine_setup.h"

#include <array>

#include "ads/install_ads.h"
#include "ads/register_ads.h"
#include "devtools/install_devtools.h"
#include "devtools/register_devtools.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/register_anim.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/core/context.h"
#include "engine/core/current.h"
#include "engine/core/register_core.h"
#include "engine/core/resources.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/input/register_input.h"
#include "engine/locale/localization_system.h"
#include "engine/locale/register_locale.h"
#include "engine/net/network_system.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/ad_sdks.h"
#include "engine/platform/platform_services.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui.h"
#include "foundation/register_foundation.h"
#include "minigames/register_minigames.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/bootstrap/app_container.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace quest_app {

// Works on a bare context with no systems installed, as ListAllComponents uses it. A module left
// out here is missing from both the scene data's types and the printed list.
void RegisterAllComponents(engine::TypeRegistry& registry) {
  engine::RegisterCoreComponents(registry);
  engine::RegisterAudioComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterPhysics2DComponents(registry);
  engine::RegisterAnimationComponents(registry);
  engine::RegisterInputComponents(registry);
  engine::RegisterUiComponents(registry);
  engine::RegisterLocaleComponents(registry);
  RegisterFoundationComponents(registry);
  RegisterServicesComponents(registry);
  RegisterQuestComponents(registry);
  RegisterMinigamesComponents(registry);
  RegisterAdsComponents(registry);
  RegisterDevtoolsComponents(registry);
}

// The config is taken by value because it owns the window backend, so a caller must move it in or
// pass a temporary. CheckContent passes a default one and gets a headless run with null audio.
void InstallSystems(engine::Context& context, SystemsConfig config) {
  // The modules' wiring of the layers below them; the developer tools' comes with InstallDevtools.
  InstallServicesSlots();
  InstallQuestSlots();
  InstallAdsBindings();
  engine::InstallPlatform(context);
  engine::InstallLocalization(context);
  engine::InstallNetwork(context);
  engine::AdSdks& ads = engine::InstallAdSdks(context);
  // In the window a shown simulated ad of every network waits for its close button.
  if (!config.headless) {
    const engine::DeviceSettings& settings = context.device().settings();
    // A time set on the device wins over the 0. With only ads.showtime present, mobileAds keeps
    // its configured time and the other three networks get 0.
    if (!settings.Has("ads.showtime")) ads.mobileAds().config().showTime = 0;
    if (!settings.Has("yandex.showtime")) ads.yandex().config().showTime = 0;
    if (!settings.Has("unityads.showtime")) ads.unityAds().config().showTime = 0;
    if (!settings.Has("kidoz.showtime")) ads.kidoz().config().showTime = 0;
  }
  engine::InstallAudio(context, config.headless ? engine::AudioOutput::Null : engine::AudioOutput::Best);
  engine::InstallPhysics2D(context);
  engine::InstallInput(context);
  engine::InstallAnimation(context);
  RegisterFoundationStateBehaviours(engine::Current<engine::StateMachineBehaviourRegistry>());
  engine::InstallTweens(context);
  // The backend's ownership leaves the config here, so config.window is null for any step added
  // below.
  engine::InstallRender(context, std::move(config.window));
  engine::InstallUi(context);
  InstallDevtools(context);
}

}  // namespace quest_app

namespace quest_app {

void QueueAppState(bool background) {
  using Type = engine::PlatformEventType;
  // Coming back mirrors leaving, so the window is restored before it gains focus.
  const std::array<Type, 2> window = background ? std::array<Type, 2>{Type::FocusLost, Type::Minimized}
                                                : std::array<Type, 2>{Type::Restored, Type::FocusGained};
  for (Type type : window) {
    engine::PlatformEvent e;
    e.type = type;
    // The input system must already be installed, since current() is used without a null check.
    engine::InputSystem::current()->Queue(e);
  }
}

void StartCompositionRoot() {
  using TestAds::Core::AppContainer;
  // Loading the template is the test for it: on null, Get() is not called. Its result is dropped
  // because the call is made only to build the container.
  if (engine::Resources::Load<engine::Template>(AppContainer::kTemplatePath)) AppContainer::Get();
}

}  // namespace quest_app
