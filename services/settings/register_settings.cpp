/*
 * Makes the settings components known to the type registry by name, with member pointers for their
 * fields and callable operations. The names are plain strings, so renaming a member in C++ leaves
 * its registered name as it was, and data that refers to it by that name keeps matching.
 */
#include "services/settings/register_settings.h"

#include "engine/core/reflect/type_registry.h"
#include "services/settings/mixer_opt_listener.h"
#include "services/settings/options.h"
#include "services/settings/options_bar.h"
#include "services/settings/options_window.h"

void RegisterSettingsComponents(engine::TypeRegistry& registry) {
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
  // These three are static and would outlive a run. Without the hook the next run would start with
  // the previous run's listener, window and in-memory option values instead of reading the store
  // afresh.
  registry.AddResetHook([] {
    MixerOptListener::inst = nullptr;
    OptionsWindow::inst = nullptr;
    Options::ResetInstance();
  });
}
