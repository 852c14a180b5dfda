// Registers what the knob families share for scene data (the RangeFloat struct), and names the
// settings every RotaryKnob carries for the registration of each knob type.
#pragma once

#include "engine/core/reflect/type_registry.h"
#include "minigames/knobs_shared/rotary_knob.h"

void RegisterKnobsShared(engine::TypeRegistry& registry);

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
