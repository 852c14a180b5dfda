// Registers the general services: MainThreadDispatcher, GlobalCoroutinePlayer,
// ApplicationEventService and PlatformElement with the RuntimePlatform enum; the dispatcher's
// queue and the focus callback reset between runs. Shown by tests/general_services_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterGeneralServiceComponents(engine::TypeRegistry& registry);
