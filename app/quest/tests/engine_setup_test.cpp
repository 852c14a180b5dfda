#include "app/quest/engine_setup.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <utility>

#include "engine/core/context.h"
#include "engine/platform/ad_sdks.h"

namespace quest_app {
namespace {

// In the window a shown simulated ad of every network waits for its close button; a show time
// given on the command line stands; headless runs keep the simulations' own time.
TEST(EngineSetup, InTheWindowEveryNetworksAdWaitsForItsCloseButton) {
  ASSERT_EQ(::setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  for (const bool headless : {false, true}) {
    engine::ContextOptions co;
    ASSERT_TRUE(co.device.Parse("kidoz.showtime=3"));
    engine::Context context(std::move(co));
    InstallSystems(context, SystemsConfig{.headless = headless});
    engine::AdSdks& ads = *engine::CurrentSlot<engine::AdSdks>::instance;
    const float waits = headless ? 2.f : 0.f;
    EXPECT_EQ(ads.mobileAds().config().showTime, waits) << headless;
    EXPECT_EQ(ads.yandex().config().showTime, waits) << headless;
    EXPECT_EQ(ads.unityAds().config().showTime, waits) << headless;
    EXPECT_EQ(ads.kidoz().config().showTime, 3.f) << headless;
  }
}

}  // namespace
}  // namespace quest_app
