// OnAccelerometerEnabled: an activator that shows its own object by the player's tilt setting
// (or by its opposite) and follows changes of it at once. While its object is shown the screen
// never sleeps and its orientation is locked to the current landscape side; hiding undoes both.
// Shown by tests/on_accelerometer_enabled_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/device.h"
#include "foundation/observable/value_listener.h"
#include "services/general/iactivator.h"

class OnAccelerometerEnabled : public engine::Behaviour, public IActivator, public IValueListener<bool> {
 public:
  enum class ActivationMode { EnableWhenTrue__DisableWhenFalse = 0, DisableWhenTrue__EnableWhenFalse = 1 };

  ActivationMode activationMode = ActivationMode::EnableWhenTrue__DisableWhenFalse;

  // Listens to useAccelerometer (which refreshes it at once); a second Init changes nothing.
  void Init() override;
  void Release() override;
  void RefreshSelf() override;
  void Refresh(bool useAccelerometer);
  void OnValueChanged(ObservableValue<bool>& value) override;

  static const char* OrientationName(engine::ScreenOrientation orientation);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Release(); }
};
