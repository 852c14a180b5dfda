// The localization module (translation tables, the current language, text parameters and the
// localized text component) and its scene-data registration. It depends on the engine core and
// the text components of the interface toolkit and the renderer, never on the game.
// Shown by tests/localized_text_test.cpp.
#pragma once

#include "engine/core/fwd.h"

namespace engine {

// LocalizedText with its term field and SetTerm operation.
void RegisterLocaleComponents(TypeRegistry& registry);

}  // namespace engine
