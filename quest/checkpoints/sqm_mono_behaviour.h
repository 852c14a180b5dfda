// SqmMonoBehaviour: common base of the quest-state components placed in scenes (check-state
// definitions, activators); no behaviour of its own. Shown by tests/check_states_container_test.cpp.
#pragma once

#include "engine/core/component.h"

class SqmMonoBehaviour : public engine::Behaviour {
 public:
  enum class CmpOpt { IsEqual = 0, IsNotEqual = 1 };
};
