/*
 * Checks that TapRelay counts and announces the clicks on its own object, and that the type
 * registry knows it by name together with its onClick field.
 */
#include "engine/input/tap_relay.h"

#include "engine/input/tests/input_fixture.h"

namespace engine::testing {
namespace {

class TapRelayTest : public InputTest {};

TEST_F(TapRelayTest, EachClickOnItsObjectRaisesOnClick) {
  auto* relay = Box("Button", {0, 0, 0})->AddComponent<TapRelay>();
  int raised = 0;
  relay->onClick.AddListener([&] { ++raised; });
  // Misses on purpose: the point lies outside the button, so the count must stay 0.
  sim().Tap(ScreenOf(Vector3{4, 4, 0}));
  PlayOut();
  EXPECT_EQ(relay->clicks, 0);
  sim().Tap(ScreenOf(&relay->gameObject()));
  PlayOut();
  sim().Tap(ScreenOf(&relay->gameObject()));
  PlayOut();
  EXPECT_EQ(relay->clicks, 2);
  EXPECT_EQ(raised, 2);
}

TEST_F(TapRelayTest, SceneDataNamesItWithItsClickEvent) {
  const TypeInfo* type = world.registry().Find("TapRelay");
  ASSERT_TRUE(type);
  EXPECT_TRUE(type->FindField("onClick"));
}

}  // namespace
}  // namespace engine::testing
