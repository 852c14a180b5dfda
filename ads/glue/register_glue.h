// Registers the game's ad button and screens: LoadingUi, InterstitialLoadingUi, NoInternetUi and
// AdsButton; the no-rewarded-ads switch and the interstitial screen reset between runs.
// Shown by tests/ads_button_test.cpp and tests/loading_ui_test.cpp.
#pragma once

#include "engine/core/fwd.h"

void RegisterGlueComponents(engine::TypeRegistry& registry);
