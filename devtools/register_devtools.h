// The developer tools module: the overlay service with its tool bar and panels, the log viewer,
// the console and the frame-rate meters. Nothing below calls it: the composition root gets the
// overlay service's binding from RegisterDevtoolsComponents, and InstallDevtools adds the
// loader of its data assets to a context. Shown by the tests under devtools/*/tests.
#pragma once

namespace engine {
class Context;
class TypeRegistry;
}  // namespace engine

void RegisterDevtoolsComponents(engine::TypeRegistry& registry);
void InstallDevtools(engine::Context& context);
