// Registers the activators: the abstract SqmMonoBehaviour, SqmActivatorGm, SqmActivator and
// SqmActivatorAnim with their enums and structs, and the input catchers. Called by
// RegisterQuestComponents before the check-states, which build on SqmMonoBehaviour.
// Shown by tests/activators_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterActivatorsComponents(engine::TypeRegistry& registry);
