// Registers the activators: SqmActivatorGm, SqmActivator and SqmActivatorAnim with their enums
// and structs, and the input catchers. Called by RegisterQuestComponents after the checkpoints,
// which register their base SqmMonoBehaviour.
// Shown by tests/activators_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterActivatorsComponents(engine::TypeRegistry& registry);
