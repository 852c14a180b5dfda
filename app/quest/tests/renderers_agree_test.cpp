// The window's renderer (on SDL's software renderer, as without a GPU) against the software
// rasteriser of screenshots, on each scene of the sample quest after its first second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/quest/engine_setup.h"
#include "engine/core/context.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/testing/renderer_agreement.h"

namespace quest_app {
namespace {

TEST(Renderers, AgreeOnEverySceneOfTheSample) {
  auto clock = std::make_unique<engine::ManualClock>();
  // The options take over the clock, so this plain pointer is kept to advance it; it is used only
  // while the context lives.
  engine::ManualClock* time = clock.get();
  engine::ContextOptions options;
  options.contentRoot = QUEST_DEFAULT_CONTENT;
  options.clock = std::move(clock);
  options.device.Set("screen", "1080x1920");
  engine::Context context(std::move(options));
  RegisterAllComponents(context.registry());
  InstallSystems(context, SystemsConfig{});
  context.registry().RunResetHooks();
  ASSERT_TRUE(context.scenes().LoadBuildOrder());
  StartCompositionRoot();
  for (int scene = 0; scene < context.scenes().sceneCountInBuildSettings(); ++scene) {
    ASSERT_TRUE(context.scenes().LoadSceneNow(scene));
    // Sixty steps of 1/60 make the one second each scene plays; the clock advances by the same
    // amount before each step, so both agree on the time.
    for (int frame = 0; frame < 60; ++frame) {
      time->Advance(1.0 / 60);
      context.Step(1.f / 60.f);
    }
    // Read after the frames, since the scene showing by then need not be the one loaded; the trace
    // gives both the index and the name.
    const std::string shown = engine::SceneManager::GetActiveScene().name();
    SCOPED_TRACE("scene " + std::to_string(scene) + ", showing " + shown);
    const engine::testing::RendererAgreement agreement =
        engine::testing::CompareRenderers(engine::RenderSystem::current()->lastDrawList(), 24);
    // Without a drawn comparison the share below would mean nothing, so the test stops here.
    ASSERT_TRUE(agreement.drawn);
    EXPECT_GE(agreement.within, 0.99) << "largest difference " << agreement.largest << " " << agreement.worst;
  }
  context.Quit();
  context.registry().RunResetHooks();
}

}  // namespace
}  // namespace quest_app
