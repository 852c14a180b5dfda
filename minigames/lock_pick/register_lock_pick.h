// Registers the lock pick: LockPickMiniGameManager and LockPickMiniGameController.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterLockPick(engine::TypeRegistry& registry);
