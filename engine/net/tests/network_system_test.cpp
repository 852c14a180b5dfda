/*
 * Checks in a test world that `InstallNetwork` derives the reachability from the device settings
 * and drains the dispatcher as the world steps.
 */
#include "engine/net/network_system.h"

#include <gtest/gtest.h>

#include "engine/testing/test_world.h"

namespace engine {
namespace {

TEST(NetworkSystem, ReachabilityComesFromTheDeviceSettings) {
  struct Case {
    const char* setting;
    NetworkReachability expected;
  } cases[] = {
      {"", NetworkReachability::ReachableViaLocalAreaNetwork},
      {"reachable=0", NetworkReachability::NotReachable},
      {"carrier=1", NetworkReachability::ReachableViaCarrierDataNetwork},
  };
  for (const Case& c : cases) {
    testing::TestWorldOptions options;
    // The empty setting is not parsed at all, so the first case checks the untouched defaults,
    // which must count as a local network.
    if (*c.setting) options.device.Parse(c.setting);
    options.install = [](Context& ctx) { InstallNetwork(ctx); };
    testing::TestWorld world(std::move(options));
    EXPECT_EQ(Current<NetworkStatus>().reachability(), c.expected) << c.setting;
  }
}

TEST(NetworkSystem, DrainsTheDispatcherOncePerFrame) {
  testing::TestWorld world({.install = [](Context& ctx) { InstallNetwork(ctx); }});
  int runs = 0;
  Current<MainThreadDispatcher>().Enqueue([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  world.Step();
  EXPECT_EQ(runs, 1);
  // A second step must not run the action again: `runs` stays at 1.
  world.Step();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
