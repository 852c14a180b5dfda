// DialogManager: the speech hub of the quest root, started by the root's initialisation after
// the scene loader. There are no speech bubbles to set up yet, so Init has nothing to do.
// Shown by ../root/tests/simple_quest_test.cpp.
#pragma once

#include "engine/core/component.h"

class DialogManager final : public engine::Behaviour {
 public:
  void Init() {}
};
