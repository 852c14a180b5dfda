// Registers the host page's command receiver ExternalCmdsService and AutoStatusChanger.
// Shown by tests/external_cmds_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterExternalCmdsComponents(engine::TypeRegistry& registry);
