// Registers the language views: LocalizaedObject, ButtonSetLanguage and LocalizationIndicator;
// the list of texts left untranslated resets between runs.
// Shown by tests/localization_adapter_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterLocalizationComponents(engine::TypeRegistry& registry);
