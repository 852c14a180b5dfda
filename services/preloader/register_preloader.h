// Registers StartPreloader. Shown by tests/start_preloader_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterPreloaderComponents(engine::TypeRegistry& registry);
