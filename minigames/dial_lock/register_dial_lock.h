// Registers the rotary dial family (RotationalLock, RotationalLockButton, RotationalLocksSet,
// Charger and the RangeFloat struct) for scene data: fields, event fields and operations.
#pragma once

#include "engine/core/reflect/type_registry.h"
#include "minigames/dial_lock/rotary_knob.h"

void RegisterDialLock(engine::TypeRegistry& registry);

// The settings every knob shares, for the registration of each knob type.
template <class T>
void AddRotaryKnobFields(engine::TypeBuilder<T>& type) {
  type.Field("trackPointer", &RotaryKnob::trackPointer)
      .Field("trackPointerExit", &RotaryKnob::trackPointerExit)
      .Field("trackAcceleration", &RotaryKnob::trackAcceleration)
      .Field("accelerationSensitivity", &RotaryKnob::accelerationSensitivity)
      .Field("accelerationRotation", &RotaryKnob::accelerationRotation)
      .Field("accelerationThreshold", &RotaryKnob::accelerationThreshold)
      .Field("rotationSound", &RotaryKnob::rotationSound)
      .Field("soundFadeSpeed", &RotaryKnob::soundFadeSpeed)
      .Field("modifyPitch", &RotaryKnob::modifyPitch)
      .Field("expectingRotationSpeed", &RotaryKnob::expectingRotationSpeed);
}
