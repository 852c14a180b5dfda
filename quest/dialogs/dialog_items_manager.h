// DialogItemsManager: the item-name hub of the quest root, started last by the root's
// initialisation. There are no item-name bubbles to set up yet, so Init has nothing to do.
// Shown by ../root/tests/simple_quest_test.cpp.
#pragma once

#include "engine/core/component.h"

class DialogItemsManager final : public engine::Behaviour {
 public:
  void Init() {}
};
