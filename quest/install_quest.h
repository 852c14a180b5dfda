// InstallQuestSlots: the quest's wiring, once per app or test set-up, after
// RegisterQuestComponents: the root makes its managers with MakeQuestManagers, the triggers
// reach the inventory panel and scroll, the item-use sound hears the item trigger of its own
// object, and the scene shortcuts load through the quest's scene loader (dropped while the app
// quits). Shown by tests/scene_shortcuts_test.cpp and triggers/tests/item_use_test.cpp.
#pragma once

void InstallQuestSlots();
