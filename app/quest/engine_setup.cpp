#include "app/quest/engine_setup.h"

#include "engine/core/context.h"
#include "engine/net/network_system.h"
#include "engine/testing/scene_timer.h"

namespace quest_app {

void RegisterAllComponents(engine::TypeRegistry& registry) { engine::testing::RegisterTestComponents(registry); }

void InstallSystems(engine::Context& context, const SystemsConfig& config) {
  (void)config;
  engine::InstallNetwork(context);
}

}  // namespace quest_app
