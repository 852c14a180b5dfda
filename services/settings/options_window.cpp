/*
 * Keeps the sliders and the tilt toggle in step with the options in both directions. A widget
 * event sets the option, and the option's listener sets the widget, so changes made elsewhere show
 * up too. Show and Hide also drive the global time scale.
 */
#include "services/settings/options_window.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "services/settings/options.h"

void OptionsWindow::OnPersistInit(PersistGameObject&) {
  inst = this;
  Hide();
  // Registration may come again: inst and the hidden state are then set anew, but the listeners
  // are added once.
  if (subscribed_) return;
  subscribed_ = true;
  Options& options = Options::inst();
  options.musicVolume.AddListenerDelegate(this, &OptionsWindow::OnMusicVolume);
  options.soundsVolume.AddListenerDelegate(this, &OptionsWindow::OnSoundsVolume);
  options.useAccelerometer.AddListenerDelegate(this, &OptionsWindow::OnUseAccelerometer);
}

void OptionsWindow::OnDestroy() {
  if (!subscribed_) return;
  Options& options = Options::inst();
  options.musicVolume.RemoveListenerDelegate(this, &OptionsWindow::OnMusicVolume);
  options.soundsVolume.RemoveListenerDelegate(this, &OptionsWindow::OnSoundsVolume);
  options.useAccelerometer.RemoveListenerDelegate(this, &OptionsWindow::OnUseAccelerometer);
}

void OptionsWindow::Show() {
  clickCnt = 0;
  engine::GameObject* self = thisGameObject();
  if (!self->activeSelf()) self->SetActive(true);
  engine::Time::SetTimeScale(0);
}

void OptionsWindow::Hide() {
  engine::GameObject* self = thisGameObject();
  if (self->activeSelf()) self->SetActive(false);
  engine::Time::SetTimeScale(1);
}

void OptionsWindow::OnMusicVolume(float v) { ShowVolume(musicVol, v, "music"); }

void OptionsWindow::OnSoundsVolume(float v) { ShowVolume(soundsVol, v, "sounds"); }

void OptionsWindow::ShowVolume(engine::Ref<engine::Slider>& slider, float v, const char* which) {
  if (slider)
    slider->SetValue(v);
  else
    engine::Debug::LogError(std::string("OptionsWindow: no ") + which + " slider", this);
}

void OptionsWindow::OnUseAccelerometer(bool v) {
  if (accelerometerToggle) accelerometerToggle->SetIsOn(v);
}

void OptionsWindow::SetVolume(ObservableValue<float>& volume, float value) {
  // An unchanged value ends here, so a slider that is merely set to the option's own value by
  // ShowVolume cannot end muting.
  if (value == volume.Value()) return;
  volume.SetValue(value);
  ObservableValue<float>& mute = Options::inst().mute;
  // A real volume change while muted also turns the sound back on.
  if (mute.Value() == 1.f) mute.SetValue(0.f);
}

void OptionsWindow::OnMusicSliderChanged(float value) { SetVolume(Options::inst().musicVolume, value); }

void OptionsWindow::OnSoundsSliderChanged(float value) { SetVolume(Options::inst().soundsVolume, value); }

void OptionsWindow::OnUseAccelerationToggleChange(bool value) { Options::inst().useAccelerometer.SetValue(value); }

void OptionsWindow::OnClick_GotoMainMenu() {
  // Hide comes first so that the time scale is back at 1 before another scene loads, and so that
  // the window closes even when the menu is already active.
  Hide();
  if (engine::SceneManager::GetActiveScene().name() != "MainMenu") engine::SceneManager::LoadScene("MainMenu");
}

void OptionsWindow::UpClickCounter() {
  ++clickCnt;
  engine::Debug::Log("clickCnt " + std::to_string(clickCnt));
  // Clicks 1 to 20 only count; the 21st shows the debug objects, and later clicks show again those
  // hidden since.
  if (clickCnt <= 20) return;
  for (const engine::Ref<engine::GameObject>& object : debugObjects)
    if (object && !object->activeSelf()) object->SetActive(true);
}
