// The ads module's bindings of the composition root: the ad service from its template (itself,
// IAdsService, IAdsDebugInfo; at once), the consent service (itself, IConsentService,
// IConsentServiceDebug and its hook; at once) and the app-open dispatcher (on first use).
// Shown by tests/monetization_bindings_test.cpp.
#pragma once

#include "services/bootstrap/monetization_installer.h"

namespace QuorSubmodules::QuorCommon::AdsService {

General::Installers::MonetizationBindings AdsMonetizationBindings();

}  // namespace QuorSubmodules::QuorCommon::AdsService
