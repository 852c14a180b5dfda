// Registers the fishing-rod reel (RotationFishingRod) for scene data.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFishingReel(engine::TypeRegistry& registry);
