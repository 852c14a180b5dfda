/*
 * Drives the two hidden ways to switch the overlay, repeated clicks on a button and a sequence of
 * gestures, and reads the outcome from the service's enabled flag. Tests that need the service
 * build a world first, since the service is resolved against it, and step it once before sending
 * input. The gesture tests use a simulated finger, while the classification test passes plain
 * points to a static function.
 */
#include "devtools/cheat_service/cheat_btn_for_trusted_device.h"
#include "devtools/cheat_service/konami_code_catcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat_service/cheat_service.h"
#include "devtools/cheat_service/trusted_devices_data.h"
#include "devtools/tests/devtools_test_world.h"
#include "engine/core/find.h"
#include "engine/di/di_container.h"
#include "engine/testing/pointer_room.h"
#include "services/bootstrap/app_container.h"

namespace Quor_common::Cheats::Core {
namespace {

// The list is constant-initialised from literals, so it can be read while this string is built
// during static initialisation.
const std::string kListed = "deviceid=" + std::string(TrustedDevicesData::DevicesIds[0]);

// The service made from the test template; its hidden button and gesture catcher have started.
CheatService& StartService(engine::testing::TestWorld& world) {
  CheatService& service = *TestAds::Core::AppContainer::Get()->Resolve<CheatService>();
  world.Step();
  return service;
}

int TogglesAfterClicks(engine::testing::TestWorld& world, int clicks) {
  CheatService& service = StartService(world);
  auto* button = engine::FindObjectOfType<CheatBtnForTrustedDevice>(true);
  engine::PointerEventData click;
  int toggles = 0;
  bool last = service.IsEnabled();
  for (int i = 0; i < clicks; ++i) {
    button->OnPointerClick(click);
    // Counts changes rather than the final state: after 12 clicks the service is back where it
    // began, yet two toggles are reported.
    if (service.IsEnabled() != last) ++toggles;
    last = service.IsEnabled();
  }
  return toggles;
}

TEST(CheatBtnForTrustedDevice, EverySixthClickTogglesOnAListedDevice) {
  struct Case {
    int clicks, toggles;
  } cases[] = {{5, 0}, {6, 1}, {11, 1}, {12, 2}};
  for (const Case& c : cases) {
    engine::testing::TestWorld world(devtools_test::Options({kListed}));
    EXPECT_EQ(TogglesAfterClicks(world, c.clicks), c.toggles) << c.clicks << " clicks";
  }
}

TEST(CheatBtnForTrustedDevice, IgnoresClicksOnAnUnlistedDevice) {
  engine::testing::TestWorld world(devtools_test::Options({"deviceid=0000-sim-device"}));
  EXPECT_EQ(TogglesAfterClicks(world, 12), 0);
}

TEST(KonamiCodeCatcher, ClassifiesAReleaseByItsMoveAgainstTheThreshold) {
  // A tap needs a move shorter than 100 and a swipe needs an axis beyond 100, so exactly 100 is
  // neither. The move (80, 80) is about 113 long but passes 100 on neither axis, which gives None.
  struct Case {
    engine::Vector2 move;
    SwypeType type;
  } cases[] = {
      {{0, 0}, SwypeType::Tap},       {{99, 0}, SwypeType::Tap},       {{101, 0}, SwypeType::Right},
      {{0, 101}, SwypeType::Up},      {{-101, 0}, SwypeType::Left},    {{0, -101}, SwypeType::Down},
      {{150, 150}, SwypeType::Right}, {{-150, 150}, SwypeType::Up},    {{100, 0}, SwypeType::None},
      {{80, 80}, SwypeType::None},    {{-80, -80}, SwypeType::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KonamiCodeCatcher::Classify({500, 500}, {500 + c.move.x, 500 + c.move.y}, 100), c.type)
        << c.move.x << "," << c.move.y;
}

class KonamiGestures : public ::testing::Test {
 protected:
  engine::testing::TestWorld world{devtools_test::Options({"screen=1000x2000"})};  // threshold 400 px
  CheatService& service = StartService(world);

  // Left and right move 450 px, up and down 500, past the 400 px threshold and still inside the
  // 1000x2000 screen: left ends at x = 50, up at y = 1500.
  void Play(SwypeType swype) {
    engine::testing::PointerRoom room(world);
    engine::InputSimulator& finger = room.finger();
    const engine::Vector2 centre{500, 1000};
    engine::Vector2 to = centre;
    switch (swype) {
      case SwypeType::Up: to.y += 500; break;
      case SwypeType::Down: to.y -= 500; break;
      case SwypeType::Left: to.x -= 450; break;
      case SwypeType::Right: to.x += 450; break;
      default: break;
    }
    if (swype == SwypeType::Tap)
      finger.Tap(centre);
    else
      finger.Drag(centre, to, 0.1f);
    room.Settle(1);
  }
  void PlaySequence() {
    for (SwypeType s : engine::FindObjectOfType<KonamiCodeCatcher>(true)->_konameCodeSwypes) Play(s);
  }
};

TEST_F(KonamiGestures, TheSequenceTogglesEvenAfterAStrayGesture) {
  // The stray Left makes eleven gestures in all; only the last ten have to match.
  Play(SwypeType::Left);
  PlaySequence();
  EXPECT_TRUE(service.IsEnabled());
}

TEST_F(KonamiGestures, TheWindowKeepsSlidingAfterAMatch) {
  PlaySequence();
  ASSERT_TRUE(service.IsEnabled());
  PlaySequence();
  EXPECT_FALSE(service.IsEnabled()) << "ten more gestures form the sequence again";
}

TEST_F(KonamiGestures, AWrongGestureInsideTheSequenceSpoilsIt) {
  auto sequence = engine::FindObjectOfType<KonamiCodeCatcher>(true)->_konameCodeSwypes;
  // Replaces the fifth gesture alone, so the length stays the same and the mismatch lies inside
  // the sequence.
  for (std::size_t i = 0; i < sequence.size(); ++i) Play(i == 4 ? SwypeType::Tap : sequence[i]);
  EXPECT_FALSE(service.IsEnabled());
}

}  // namespace
}  // namespace Quor_common::Cheats::Core
