/*
 * Checks the focus relay, the container slot, the network signal and platform-dependent activation
 * in small test worlds. The callback and the slot under test are static, so expectations of an
 * empty start rely on nothing being left over from earlier tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/di/di_container.h"
#include "engine/net/network_system.h"
#include "engine/testing/test_world.h"
#include "services/general/application_event_service.h"
#include "services/general/platform_element.h"
#include "services/general/scene_injection.h"
#include "services/general/signal_service.h"
#include "services/register_services.h"

namespace QuorSubmodules::QuorCommon::General {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ApplicationEventService, RelaysFocusChangesToTheCallbackWhenOneIsSet) {
  engine::testing::TestWorld world{{.registerTypes = RegisterServicesComponents}};
  world.CreateWith<ApplicationEventService>("ApplicationEventService");
  world.context().SetFocused(false);  // no callback yet: dropped

  std::vector<bool> seen;
  // The static callback refers to a local vector, so it must not be called once this test has
  // ended.
  ApplicationEventService::OnAppFocus = [&seen](bool focus) { seen.push_back(focus); };
  // The context is already unfocused from the call before the callback was set, yet this false is
  // expected in `seen`: a repeated value is relayed too.
  world.context().SetFocused(false);
  world.context().SetFocused(true);
  EXPECT_THAT(seen, ElementsAre(false, true));
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

class ContainerOwner : public engine::Behaviour {};

TEST(AppContainerSlot, ReadsThePublishedContainerOnlyWhileItsOwnerLives) {
  engine::testing::TestWorld world;
  engine::DiContainer container;
  EXPECT_EQ(AppContainerSlot::Existing(), nullptr);

  auto* owner = world.CreateWith<ContainerOwner>("Owner");
  AppContainerSlot::Publish(&container, owner);
  EXPECT_EQ(AppContainerSlot::Existing(), &container);
  // The container is still alive on the stack here, so the null that follows comes from the
  // owner's destruction alone.
  engine::DestroyImmediate(&owner->gameObject());
  EXPECT_EQ(AppContainerSlot::Existing(), nullptr);

  AppContainerSlot::Publish(&container, world.CreateWith<ContainerOwner>("Second"));
  // The second owner is still alive, so here it is Reset that empties the slot.
  AppContainerSlot::Reset();
  EXPECT_EQ(AppContainerSlot::Existing(), nullptr);
}

TEST(SignalService, SignalExistsUnlessTheNetworkIsNotReachable) {
  struct Case {
    engine::NetworkReachability reachability;
    bool signal;
  };
  const Case cases[] = {
      {engine::NetworkReachability::NotReachable, false},
      {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
  };
  // The network must be installed first, since both the service and the loop below reach
  // NetworkStatus through Current.
  engine::testing::TestWorld world{{.install = [](engine::Context& c) { engine::InstallNetwork(c); }}};
  // One service instance goes through all the cases, so a cached answer would fail the test.
  SignalService service;
  for (const Case& c : cases) {
    engine::Current<engine::NetworkStatus>().SetReachability(c.reachability);
    EXPECT_EQ(service.IsSignalExists(), c.signal) << static_cast<int>(c.reachability);
  }
}

TEST(PlatformElement, KeepsItsObjectActiveOnlyOnListedPlatforms) {
  struct Case {
    std::string platforms;
    bool active;
  };
  const Case cases[] = {
      {"[]", false},
      {R"(["LinuxEditor"])", false},
      {R"(["Android"])", true},
      {R"(["WindowsEditor", "Android"])", true},
  };
  for (const Case& c : cases) {
    // A new world per case, because the component decides only in Awake. The expected values take
    // the test world's platform to be Android: the list with only LinuxEditor gives an inactive
    // object.
    engine::testing::TestWorld world{{.registerTypes = RegisterServicesComponents}};
    auto result = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "Only here",
        "components": [{"type": "PlatformElement", "fields": {"_platform": )" +
                                      c.platforms + "}}]}]}");
    ASSERT_THAT(result.errors, IsEmpty());
    EXPECT_EQ(result.roots.at(0)->activeSelf(), c.active) << c.platforms;
  }
}

}  // namespace
}  // namespace QuorSubmodules::QuorCommon::General
