// MakeQuestManagers: the maker InstallQuestSlots gives the quest root. It takes each manager
// from the root's children or makes one ("Checkpoints", the "InventoryManager" template's copy
// else "Inventory", "Scenes", "Dialogs", "DialogsItems"), then starts all but the inventory.
// Shown by root/tests/simple_quest_test.cpp.
#pragma once

#include "quest/root/simple_quest.h"

void MakeQuestManagers(SimpleQuest& root, SimpleQuest::Managers& managers);
