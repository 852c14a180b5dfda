// Registers the keypads and tap patterns: CodeLock, ButtonPasswordActivate, AlternateClicks,
// SimultaneousPressing and HandController, with their tap receivers.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterKeypads(engine::TypeRegistry& registry);
