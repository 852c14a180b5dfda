// Registers the inventory's components (ItemInfo and InventoryManager, model triggers, pick-up
// show, panel, drag and drop, scroll view) for scene data and resets their static state between
// runs. Called by RegisterQuestComponents after the triggers' bases.
// Shown by tests/inventory_scene_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInventoryComponents(engine::TypeRegistry& registry);
