#include "app/quest/engine_setup.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/register_ads.h"
#include "devtools/register_devtools.h"
#include "engine/core/context.h"
#include "engine/platform/ad_sdks.h"
#include "engine/testing/engine_components.h"
#include "foundation/register_foundation.h"
#include "minigames/register_minigames.h"
#include "quest/register_quest.h"
#include "services/register_services.h"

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

// The test worlds' engine registration stays the program's: the same types in the same order.
TEST(EngineSetup, TheTestWorldsRegisterTheProgramsTypes) {
  auto names = [](const std::function<void(engine::TypeRegistry&)>& registerTypes) {
    engine::Context context{engine::ContextOptions{}};
    registerTypes(context.registry());
    std::vector<std::string> out;
    for (const auto& type : context.registry().types()) out.push_back(type->name);
    return out;
  };
  const std::vector<std::string> program = names(RegisterAllComponents);
  const std::vector<std::string> tests = names([](engine::TypeRegistry& r) {
    engine::testing::RegisterEngineComponents(r);
    RegisterFoundationComponents(r);
    RegisterServicesComponents(r);
    RegisterQuestComponents(r);
    RegisterMinigamesComponents(r);
    RegisterAdsComponents(r);
    RegisterDevtoolsComponents(r);
  });
  EXPECT_EQ(tests, program);
}

}  // namespace
}  // namespace quest_app
