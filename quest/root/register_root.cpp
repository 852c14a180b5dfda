/*
 * Lets scene data place the quest root and set its inventory template path, and hooks its static
 * reset.
 */
#include "quest/root/register_root.h"

#include "engine/core/reflect/type_registry.h"
#include "quest/root/simple_quest.h"

void RegisterRootComponents(engine::TypeRegistry& r) {
  r.Add<SimpleQuest>("SimpleQuest").Field("inventoryConfigPrefabPath", &SimpleQuest::inventoryConfigPrefabPath);
  r.AddResetHook([] { SimpleQuest::ResetStatics(); });
}
