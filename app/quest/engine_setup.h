// The one place that knows every module: it registers their component types for scene data
// and installs their frame systems on a context.
#pragma once

#include <memory>

#include "engine/core/fwd.h"
#include "engine/render/render_backend.h"

namespace quest_app {

struct SystemsConfig {
  bool headless = true;
  std::unique_ptr<engine::IRenderBackend> window;  // null: render headless
};

void RegisterAllComponents(engine::TypeRegistry& registry);
// After RegisterAllComponents: the modules' wiring (InstallServicesSlots, InstallQuestSlots,
// InstallAdsBindings, InstallDevtools) and every frame system.
void InstallSystems(engine::Context& context, SystemsConfig config);
// Queues the window events of the app leaving for the background (focus lost, minimised) or
// coming back (restored, focus gained), as the window reports them.
void QueueAppState(bool background);
// Builds the app-wide container when the content has its template, before the first scene.
void StartCompositionRoot();

}  // namespace quest_app
