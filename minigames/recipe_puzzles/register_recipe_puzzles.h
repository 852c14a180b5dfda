// Registers the recipe, ordering, pairing and weighing puzzles: himLabGame and himLabItem,
// MokeysMiniGameManager and MokeysMiniGameMonkey, NeuronsGame and NeuronObj, ScalesMiniGame.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRecipePuzzles(engine::TypeRegistry& registry);
