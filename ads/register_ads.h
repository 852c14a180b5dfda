// The ads module: the ad mediation service with its configuration and priority download, the
// ad unit base, the AdMob adapter, consent and the game's ad button. It depends on the quest
// and below, never on the developer tools or the program. RegisterAdsComponents registers its
// components and resets its static state between runs, one register_<folder>.cpp per folder;
// InstallAdsBindings (install_ads.h) hands the composition root its bindings.
// Shown by the tests under ads/*/tests.
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAdsComponents(engine::TypeRegistry& registry);
