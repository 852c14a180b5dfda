// Registers the line-tracing, mop and light games' components: their scene-data fields and event
// fields. Shown by tests/trace_games_test.cpp.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTraceGames(engine::TypeRegistry& registry);
