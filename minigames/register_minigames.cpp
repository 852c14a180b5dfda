#include "minigames/register_minigames.h"

#include "engine/core/reflect/type_registry.h"

void RegisterMinigamesComponents(engine::TypeRegistry& registry) {
  (void)registry;
}
