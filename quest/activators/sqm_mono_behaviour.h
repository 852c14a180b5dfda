// SqmMonoBehaviour: common base of the quest-state components placed in scenes (check-state
// definitions, activators). Shown by ../checkpoints/tests/check_states_container_test.cpp.
#pragma once

#include "engine/core/component.h"

class SqmMonoBehaviour : public engine::Behaviour {};
