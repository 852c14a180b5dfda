// Registers the seven-segment clock family: DigitNumber, DigitClock, ClockChecker, Timer,
// IntIncremeter and TouchScreenKeyboardActivator with their fields, events and operations.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterClockTimer(engine::TypeRegistry& registry);
