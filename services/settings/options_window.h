// OptionsWindow: the settings window with the two volume sliders, the tilt toggle, the way back
// to the main menu and a click counter that reveals debug objects. Show pauses the game (time
// scale 0), Hide sets the time scale to 1; it starts hidden once its persistent object
// registers. Main thread. Shown by tests/options_ui_test.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/observable/observable_value.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/utils/plon_mono_behaviour.h"

class OptionsWindow : public PlonMonoBehaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  engine::Ref<engine::Slider> musicVol;                    // music volume 0..1; required
  engine::Ref<engine::Slider> soundsVol;                   // sound-effect volume 0..1; required
  engine::Ref<engine::Toggle> accelerometerToggle;         // use of tilt; optional
  std::vector<engine::Ref<engine::GameObject>> debugObjects;  // shown after enough counter clicks

  static inline engine::Ref<OptionsWindow> inst;  // the registered window
  std::int32_t clickCnt = 0;                      // counter clicks since the last Show

  void OnPersistInit(PersistGameObject& persist) override;
  void Show();
  void Hide();
  void OnMusicSliderChanged(float value);
  void OnSoundsSliderChanged(float value);
  void OnUseAccelerationToggleChange(bool value);
  void OnClick_GotoMainMenu();
  void UpClickCounter();

 protected:
  void OnDestroy() override;

 private:
  void OnMusicVolume(float v);
  void OnSoundsVolume(float v);
  void OnUseAccelerometer(bool v);
  void ShowVolume(engine::Ref<engine::Slider>& slider, float v, const char* which);
  static void SetVolume(ObservableValue<float>& volume, float value);

  bool subscribed_ = false;
};
