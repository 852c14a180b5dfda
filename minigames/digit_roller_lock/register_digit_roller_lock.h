// Registers the digit-roller lock family (LockDigitsWindow, LockDigitRoller,
// LockDigitRollerAnimation, SpritesProvider) for scene data.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterDigitRollerLock(engine::TypeRegistry& registry);
