// Registers the tilt maze, pump, gauge and burner: HorseMiniGameBounceController,
// HoseMiniGameManager, CanisterMiniGame and BurnerMiniGame with their receivers.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTiltMaze(engine::TypeRegistry& registry);
