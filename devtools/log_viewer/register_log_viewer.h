// Registers the log viewer's LogMessageUi and LogMessagesUi; the listener's kept messages reset
// between runs. Shown by tests/log_viewer_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterLogViewerComponents(engine::TypeRegistry& registry);
