/*
 * Fills the quest root's manager slots in a fixed order and starts the managers in a second pass.
 * A slot takes a component already on an active child of the root, else a new child made for it;
 * the inventory tries a copy of its template in between. Since starting waits until the slots are
 * filled, one manager's Init can reach the others through the root.
 */
#include "quest/quest_managers.h"

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/dialogs/dialog_items_manager.h"
#include "quest/dialogs/dialog_manager.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/scenes/scene_loader.h"

namespace {

template <class T>
T* FindOrCreate(SimpleQuest& root, const char* childName) {
  // An inactive child does not count: a second manager is then made beside it.
  if (T* found = root.GetComponentInChildren<T>(false)) return found;
  engine::GameObject* child = engine::GameObject::Create(childName);
  child->transform().SetParent(&root.transform(), false);
  return child->AddComponent<T>();
}

InventoryManager* FindOrCopyInventory(SimpleQuest& root) {
  if (InventoryManager* found = root.GetComponentInChildren<InventoryManager>(false)) return found;
  std::shared_ptr<engine::Template> original = engine::Resources::Load<engine::Template>(root.inventoryConfigPrefabPath);
  // A template whose root has no InventoryManager is refused before copying, so no useless clone
  // stays under the quest root.
  if (original && original->root() && original->root()->GetComponent<InventoryManager>()) {
    if (engine::GameObject* copy = engine::Instantiate(*original, &root.transform()))
      if (InventoryManager* copied = copy->GetComponent<InventoryManager>()) return copied;
  }
  engine::Debug::LogWarning("InventoryManager was not preconfigure");
  return FindOrCreate<InventoryManager>(root, "Inventory");
}

}  // namespace

// Each is held as soon as it exists: a later manager's Awake may ask the root for it.
void MakeQuestManagers(SimpleQuest& root, SimpleQuest::Managers& managers) {
  managers.checkpoints = FindOrCreate<CheckpointManager>(root, "Checkpoints");
  managers.inventory = FindOrCopyInventory(root);
  managers.scenes = FindOrCreate<SceneLoader>(root, "Scenes");
  managers.dialogs = FindOrCreate<DialogManager>(root, "Dialogs");
  managers.dialogsItems = FindOrCreate<DialogItemsManager>(root, "DialogsItems");

  if (managers.checkpoints) managers.checkpoints->Init();
  if (managers.scenes) managers.scenes->Init();
  if (managers.dialogs) managers.dialogs->Init();
  if (managers.dialogsItems) managers.dialogsItems->Init();
}
