// Registers the settings' components: MixerOptListener, OptionsBar and OptionsWindow; their
// instances and the options reset between runs. Shown by tests/options_ui_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterSettingsComponents(engine::TypeRegistry& registry);
