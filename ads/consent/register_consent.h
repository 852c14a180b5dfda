// Registers "ConsentRevokeButton". Shown by tests/consent_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterConsentComponents(engine::TypeRegistry& registry);
