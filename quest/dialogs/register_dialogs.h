// Registers the dialogs: DialogPhrase and its TypeDialog enum, the phrase triggers on start and
// by name, the dialog views and their managers; the global phrase resets between runs.
// Shown by tests/dialog_phrase_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterDialogsComponents(engine::TypeRegistry& registry);
