// The developer tools module: the overlay service with its tool bar and panels, the log viewer,
// the console and the frame-rate meters. Nothing below calls it. RegisterDevtoolsComponents
// registers its components, one register_<folder>.cpp per folder; InstallDevtools
// (install_devtools.h) wires it into a context and the composition root.
// Shown by the tests under devtools/*/tests.
#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

void RegisterDevtoolsComponents(engine::TypeRegistry& registry);
