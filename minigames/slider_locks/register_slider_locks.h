// Registers the slider-lock family (SliderLock, SliderLockManager, Scene10.Slider,
// Scene10.ControlPanel) for scene data.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSliderLocks(engine::TypeRegistry& registry);
