// Registers the hair-brushing game's components: their scene-data fields and the curl's
// spring-back operation. Shown by tests/hair_brushing_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHairBrushing(engine::TypeRegistry& registry);
