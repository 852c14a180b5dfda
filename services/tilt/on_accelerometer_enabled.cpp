/*
 * Turns one boolean setting into the active state of the component's own object. Values come in
 * through OnValueChanged or RefreshSelf, and both end in Refresh, whose SetActive call leads to
 * OnEnable or OnDisable when the state changes. Those two callbacks write global screen state, so
 * with several instances the last one to run decides it.
 */
#include "services/tilt/on_accelerometer_enabled.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/screen_orientation_lock.h"
#include "foundation/observable/observable_value.h"
#include "services/settings/options.h"

const char* OnAccelerometerEnabled::OrientationName(engine::ScreenOrientation orientation) {
  switch (orientation) {
    case engine::ScreenOrientation::Portrait:
      return "Portrait";
    case engine::ScreenOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case engine::ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case engine::ScreenOrientation::LandscapeRight:
      return "LandscapeRight";
    case engine::ScreenOrientation::AutoRotation:
      return "AutoRotation";
  }
  return "Unknown";
}

void OnAccelerometerEnabled::Init() { Options::inst().useAccelerometer.AddListener(this); }

// OnDestroy also ends here, so the setting does not keep a pointer to a destroyed listener.
void OnAccelerometerEnabled::Release() { Options::inst().useAccelerometer.RemoveListener(this); }

void OnAccelerometerEnabled::RefreshSelf() { Refresh(Options::inst().useAccelerometer.Value()); }

void OnAccelerometerEnabled::OnValueChanged(ObservableValue<bool>& value) { Refresh(value.Value()); }

void OnAccelerometerEnabled::Refresh(bool useAccelerometer) {
  // A change may still arrive while the object is being torn down; it must not be switched then.
  if (!IsAlive() || isDestroyScheduled()) return;
  // Comparing with the mode inverts the setting when needed: in DisableWhenTrue__EnableWhenFalse
  // the bracket is false, so a setting of false gives show = true.
  const bool show = useAccelerometer == (activationMode == ActivationMode::EnableWhenTrue__DisableWhenFalse);
  gameObject().SetActive(show);
}

void OnAccelerometerEnabled::OnEnable() {
  engine::Debug::Log("zasipanie off");
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // LandscapeLeft is kept; any other reading, Portrait and AutoRotation included, becomes
  // LandscapeRight.
  engine::Screen::SetOrientation(engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft
                                     ? engine::ScreenOrientation::LandscapeLeft
                                     : engine::ScreenOrientation::LandscapeRight);
  engine::Debug::Log(std::string("SCREEN ORIENTATION LOCK ON ") + OrientationName(engine::Screen::orientation()));
}

void OnAccelerometerEnabled::OnDisable() {
  engine::Debug::Log("zasipanie on");
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
  engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
  engine::Debug::Log(std::string("SCREEN ORIENTATION SET TO DEFAULT ") + OrientationName(engine::Screen::orientation()));
}
