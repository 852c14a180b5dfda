// Registers the popups: the PopupId and PopupCloseResult enums, BasePopup, PopupService and the
// open and close buttons. Shown by tests/popup_service_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterPopupsComponents(engine::TypeRegistry& registry);
