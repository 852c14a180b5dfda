// Registers the television colour tumblers: TvColorsMiniGame with its PixelTv record and
// PixelTvBtn receiver, and TvColorsMiniGameTubmler.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTvTumblers(engine::TypeRegistry& registry);
