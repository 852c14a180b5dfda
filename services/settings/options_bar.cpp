/*
 * Turns the mute setting into a tint and two icons, and turns clicks into changes of that setting.
 * OnClick_Mute never touches the widgets: it sets the option, and the listener added in
 * OnPersistInit redraws them.
 */
#include "services/settings/options_bar.h"

#include "engine/core/log.h"
#include "services/settings/options.h"
#include "services/settings/options_window.h"

void OptionsBar::OnPersistInit(PersistGameObject&) {
  if (subscribed_) return;
  subscribed_ = true;
  Options::inst().mute.AddListenerDelegate(this, &OptionsBar::OnMuteChanged);
}

void OptionsBar::OnDestroy() {
  if (subscribed_) Options::inst().mute.RemoveListenerDelegate(this, &OptionsBar::OnMuteChanged);
}

void OptionsBar::OnMuteChanged(float v) {
  // Only exactly 1 is drawn as muted: 0.5 gets the unmuted look, yet a click takes it to 0.
  const bool muted = v == 1.f;
  if (muteImg)
    muteImg->SetColor(muted ? mutedColor : unmutedColor);
  else
    engine::Debug::LogError("OptionsBar: no mute image", this);
  if (mutedIcon) mutedIcon->SetActive(muted);
  if (unmutedIcon) unmutedIcon->SetActive(!muted);
}

void OptionsBar::OnClick_Mute() {
  ObservableValue<float>& mute = Options::inst().mute;
  mute.SetValue(mute.Value() == 0.f ? 1.f : 0.f);
}

void OptionsBar::OnClick_Options() {
  if (OptionsWindow* window = OptionsWindow::inst.get())
    window->Show();
  else
    engine::Debug::LogError("OptionsBar: no settings window", this);
}
