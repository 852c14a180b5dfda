// Input reads the current window's events from the platform, with or without a render system.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/platform_event.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/platform/platform_services.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Hands out its events and leaves the list empty, so each event is delivered by one poll only and
// a later step does not repeat it.
class FakeWindow final : public IWindowEventSource {
 public:
  std::vector<PlatformEvent> events;
  std::vector<PlatformEvent> PollEvents() override { return std::exchange(events, {}); }
};

TEST(WindowEvents, ReachInputFromTheCurrentWindowWithoutARenderSystem) {
  TestWorldOptions options;
  // Installs platform and input but no render system, which shows that the polling does not depend
  // on one.
  options.install = [](Context& c) {
    InstallPlatform(c);
    InstallInput(c);
  };
  options.device.Set("screen", "200x200");
  TestWorld world(options);
  FakeWindow window;
  // Declared after the window, so it is destroyed first and never outlives the window it points
  // to.
  CurrentScope<IWindowEventSource> scope(&window);

  PlatformEvent down;
  down.type = PlatformEventType::PointerDown;
  down.position = {40, 60};
  window.events.push_back(down);
  // Nothing was put on the input queue by hand; the step itself has to fetch the press from the
  // window.
  world.Step();
  ASSERT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition().x, 40.f);

  PlatformEvent quit;
  quit.type = PlatformEventType::Quit;
  window.events.push_back(quit);
  world.Step();
  EXPECT_TRUE(world.context().quitRequested());
}

}  // namespace
}  // namespace engine::testing
