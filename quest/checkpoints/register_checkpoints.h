// Registers the abstract SqmMonoBehaviour, the check-state value types (ValType, EqMode,
// CheckStatePair, CheckStateLogicPair, CheckStateInfo), the checkpoint change and react objects,
// CheckStatesContainer and CheckpointManager; the containers' statics reset between runs.
// Shown by tests/check_states_container_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterCheckpointsComponents(engine::TypeRegistry& registry);
