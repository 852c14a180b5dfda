// The quest engine: the quest root and its managers, checkpoints and check-states. It depends
// on the engine, the foundation and the services, never on mini-games, ads or tools.
// RegisterQuestComponents registers its components and value types for scene data and resets
// its static state between runs, one register_<folder>.cpp per folder; the wiring of the
// foundation is InstallQuestSlots (install_quest.h). Shown by the tests under quest/*/tests.
#pragma once

#include "engine/core/fwd.h"

void RegisterQuestComponents(engine::TypeRegistry& registry);
