// The mini-games module: the lock puzzles and mini-games, one folder per family. They meet the
// rest of the game only through scene data and their event fields. RegisterMinigamesComponents
// registers every family's components and resets their static state between runs. Shown by the
// tests under minigames/*/tests.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterMinigamesComponents(engine::TypeRegistry& registry);
