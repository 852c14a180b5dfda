// The one place that knows every module: it registers their component types for scene data
// and installs their frame systems on a context.
#pragma once

namespace engine {
class Context;
class TypeRegistry;
}  // namespace engine

namespace quest_app {

struct SystemsConfig {
  bool headless = true;
};

void RegisterAllComponents(engine::TypeRegistry& registry);
void InstallSystems(engine::Context& context, const SystemsConfig& config);

}  // namespace quest_app
