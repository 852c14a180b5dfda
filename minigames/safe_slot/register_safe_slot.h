// Registers the safe slot puzzle: SafeMiniGameManager and SafeMiniGamePuzzle.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSafeSlot(engine::TypeRegistry& registry);
