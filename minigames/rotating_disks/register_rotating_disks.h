// Registers the rotating-disk family (CircleController, CircleMiniGameManager and its
// HoleForBounce) for scene data.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterRotatingDisks(engine::TypeRegistry& registry);
