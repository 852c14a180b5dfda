// InstallAdsBindings: hands the composition root the ads module's bindings (the ad service, the
// consent service and the app-open dispatcher), once per app or test set-up, after
// InstallServicesSlots has cleared them. Shown by core/tests/monetization_bindings_test.cpp.
#pragma once

void InstallAdsBindings();
