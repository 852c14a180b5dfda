// Registers the sliding block (Draggable) and the 2D contact filter it reads from scene data.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSlidingBlock(engine::TypeRegistry& registry);
