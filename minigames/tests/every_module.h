// The component types of the engine and of every module up to the mini-games, registered at once
// as the program registers them: the type list of the puzzle test worlds (dial, lock, board and
// drag-game fixtures), which add only their own recorders. Shown by those fixtures' tests.
#pragma once

#include "engine/core/fwd.h"
#include "engine/testing/engine_components.h"
#include "foundation/register_foundation.h"
#include "minigames/register_minigames.h"
#include "quest/install_quest.h"
#include "quest/register_quest.h"
#include "services/install_services.h"
#include "services/register_services.h"

namespace minigames_test {

inline void RegisterEveryModule(engine::TypeRegistry& registry) {
  engine::testing::RegisterEngineComponents(registry);
  RegisterFoundationComponents(registry);
  RegisterServicesComponents(registry);
  InstallServicesSlots();
  RegisterQuestComponents(registry);
  InstallQuestSlots();
  RegisterMinigamesComponents(registry);
}

}  // namespace minigames_test
