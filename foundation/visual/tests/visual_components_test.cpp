/*
 * Runs the visual components in small worlds and compares scales, positions, labels and callback
 * times with values worked out by hand. Each test builds its world from Options, which supplies
 * the component types and the tween and render systems, then sets the screen if the component
 * depends on it, and steps frames. Timing checks leave room for a few frames, because tweens and
 * waits end on frame boundaries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/device.h"
#include "engine/core/transform.h"
#include "engine/render/register_render.h"
#include "engine/render/render.h"
#include "engine/render/render_backend.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_system.h"
#include "foundation/register_foundation.h"
#include "foundation/visual/coin.h"
#include "foundation/visual/progress_bar.h"
#include "foundation/visual/world_camera_anchor.h"
#include "foundation/visual/world_sprite_full_screen.h"

namespace {

using namespace Quor_common::General::Scripts;
using Quor_common::General::Mechanics::Coin::Coin;
using Quor_common::General::Mechanics::Coin::CoinsStream;

engine::testing::TestWorldOptions Options() {
  return {.registerTypes =
              [](engine::TypeRegistry& r) {
                engine::RegisterRenderComponents(r);
                // The foundation's registration brings in the visual components under test, while
                // TextMesh, Text and Camera come from the engine.
                RegisterFoundationComponents(r);
              },
          .install = [](engine::Context& c) {
            engine::InstallTweens(c);
            engine::InstallRender(c);
          }};
}

// Writes to the current DeviceState, so a test calls it after building its world.
void SetScreen(int width, int height) {
  engine::Current<engine::DeviceState>().screenWidth = width;
  engine::Current<engine::DeviceState>().screenHeight = height;
}

TEST(ProgressBar, ClampsTheFillAndWritesBothLabels) {
  engine::testing::TestWorld world(Options());
  auto* bar = world.CreateWith<ProgressBar>("Bar");
  auto* fill = world.CreateObject("Fill", &bar->gameObject());
  bar->_stamina = &fill->transform();
  bar->_emptyStaminaScale = {0.f, 1.f, 1.f};
  bar->_fullStaminaScale = {2.f, 1.f, 1.f};
  bar->_textMeshWorld = world.CreateWith<engine::TextMesh>("World");
  bar->_textCanvas = world.CreateWith<engine::Text>("Label");
  // The fill value is clamped from 1.5 to 1, giving the full x scale of 2, while the label value
  // is passed on as it is.
  bar->SetValue(1.5f, 7);
  EXPECT_EQ(fill->transform().localScale(), (engine::Vector3{2.f, 1.f, 1.f}));
  EXPECT_EQ(bar->_textMeshWorld->text, "7");
  EXPECT_EQ(bar->_textCanvas->text, "7");
  bar->SetValue(0.25f, 11, 1.f);
  // Enough frames for the one-second tween to end; the fill then stands at a quarter of the way
  // from 0 to 2, which is 0.5.
  world.StepFrames(90);
  EXPECT_NEAR(fill->transform().localScale().x, 0.5f, 1e-4f);
  EXPECT_EQ(bar->_currentValue, 11);
  EXPECT_EQ(bar->_textCanvas->text, "11") << "the labels follow the tweened number";
}

TEST(WorldCameraAnchor, SitsOnItsAnchorAndFollowsTheScreensAspect) {
  engine::testing::TestWorld world(Options());
  SetScreen(2000, 1000);
  auto* camera = world.CreateWith<engine::Camera>("Camera");
  camera->orthographicSize = 5.f;
  auto* o = world.CreateObject("Badge");
  o->transform().SetPosition({0.f, 0.f, 3.f});
  auto* anchor = o->AddComponent<WorldCameraAnchor>();
  anchor->_anchorId = AnchorId::BottomRight;
  anchor->_camera = camera;
  world.Step();
  // The aspect is 2 and the half height 5, so the half width is 10 and the bottom right corner
  // lies at (10, -5). The object keeps its own z of 3.
  EXPECT_EQ(o->transform().localPosition(), (engine::Vector3{10.f, -5.f, 3.f}));
  SetScreen(1000, 2000);
  world.Step();
  // The aspect is now 0.5, so the half width shrinks to 5 x 0.5 = 2.5 while the height stays.
  EXPECT_EQ(o->transform().localPosition(), (engine::Vector3{2.5f, -5.f, 3.f}));
  // The screen stays the same here, so this shows that a changed anchor alone is enough to move
  // the object.
  anchor->_anchorId = AnchorId::TopCenter;
  world.Step();
  EXPECT_EQ(o->transform().localPosition(), (engine::Vector3{0.f, 5.f, 3.f}));
}

TEST(Coin, NeverLooksThinnerThanAQuarter) {
  engine::testing::TestWorld world(Options());
  auto* o = world.CreateObject("Coin");
  // Kept inactive so that _innerCoin is set before Awake writes the first scale to it.
  o->SetActive(false);
  auto* inner = world.CreateObject("Face", o);
  auto* coin = o->AddComponent<Coin>();
  coin->_innerCoin = &inner->transform();
  o->SetActive(true);
  EXPECT_GE(coin->_rotationSpeed, 5.f - 0.8f);
  EXPECT_LE(coin->_rotationSpeed, 5.f + 0.8f);
  float lowest = 10.f, highest = -10.f;
  // 600 steps of 1/120 s make 5 s. Even at the slowest speed of 4.2 a swing across the 2 units
  // from -1 to 1 takes under half a second, so both ends are reached many times.
  for (int i = 0; i < 600; ++i) {
    world.Step(1.f / 120.f);
    const float x = inner->transform().localScale().x;
    EXPECT_FALSE(x > -0.24f && x < 0.24f && std::abs(x) > 0.f) << "frame " << i << " x " << x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, -0.9f);
  EXPECT_GT(highest, 0.9f);
}

TEST(CoinsStream, FliesCoinsApartAndCallsBackAfterTheLast) {
  engine::testing::TestWorld world(Options());
  auto* stream = world.CreateWith<CoinsStream>("Stream");
  for (int i = 0; i < 5; ++i) {
    auto* o = world.CreateObject("Coin" + std::to_string(i), &stream->gameObject());
    auto* inner = world.CreateObject("Face", o);
    auto* coin = o->AddComponent<Coin>();
    coin->_innerCoin = &inner->transform();
    // Pool coins wait inactive; the stream activates each one at its launch, which is what the
    // checks on activeSelf rely on.
    o->SetActive(false);
    stream->_coinsPool.emplace_back(coin);
  }
  std::vector<float> arrivals;
  float full = -1.f;
  float t = 0.f;
  // The callbacks read t by reference during a step, before that step's dt is added, so the
  // recorded times are those of the step's start.
  stream->Play({0.f, 0.f, 0.f}, {5.f, 5.f, 0.f}, [&] { full = t; }, [&] { arrivals.push_back(t); });
  const float dt = 0.01f;
  float lastStart = -1.f;
  // The limit of 400 steps, or 4 s, ends the loop even if the final callback does not come.
  for (int i = 0; i < 400 && full < 0.f; ++i) {
    // Seen at the top of the loop, after t has moved on, so the start can be noted up to a frame
    // late.
    if (lastStart < 0.f && stream->_coinsPool.back()->gameObject().activeSelf()) lastStart = t;
    if (i == 5) {
      int active = 0;
      for (auto& coin : stream->_coinsPool) active += coin->gameObject().activeSelf();
      EXPECT_EQ(active, 1) << "0.05 s in, one coin is on its way";
    }
    world.Step(dt);
    t += dt;
  }
  ASSERT_EQ(arrivals.size(), 5u);
  // The default stream time of 2 s without a delay gives a flight of 2 + 0.1 = 2.1 s.
  EXPECT_NEAR(arrivals.front(), 2.1f, 0.03f);
  EXPECT_NEAR(arrivals.back() - lastStart, 2.1f, 0.03f);
  // Each scaled wait ends on the first frame at or past its time, so a frame may be added.
  EXPECT_GE(lastStart, 0.4f - dt);
  // Four waits of 0.1 s lie between the first and the fifth launch, and each may run over by up to
  // a frame.
  EXPECT_LE(lastStart, 0.4f + 4.5f * dt);
  // The 0.1 s pause after the last launch and the closing wait of 2.1 s add up to 2.2 s, so the
  // full callback follows the last arrival.
  EXPECT_GE(full - lastStart, 2.2f);
  EXPECT_LE(full - lastStart, 2.2f + 3.5f * dt);
  for (auto& coin : stream->_coinsPool) {
    EXPECT_FALSE(coin->gameObject().activeSelf());
    // The move has to end exactly on the target, even though the coins started at different times.
    EXPECT_EQ(coin->transform().position(), (engine::Vector3{5.f, 5.f, 0.f}));
  }
}

TEST(WorldSpriteFullScreen, FillsTheCamerasWidthAndRefusesAZeroWidth) {
  engine::testing::TestWorld world(Options());
  SetScreen(1600, 1000);
  auto* full = world.CreateWith<WebGL::WorldSpriteFullScreen>("Back");
  full->_spriteSize = {1040.f, 650.f};
  world.Step();
  EXPECT_NEAR(full->transform().localScale().x, 2.f, 1e-5f) << "1.6 x 6.5 x 2 x 100 / 1040";
  // The height gets the same factor as the width, so the sprite keeps its proportions.
  EXPECT_NEAR(full->transform().localScale().y, 2.f, 1e-5f);
  // A zero width can't be divided by: the scale of 2 from before is kept, and three frames log one
  // error, not three.
  full->_spriteSize = {0.f, 0.f};
  world.StepFrames(3);
  EXPECT_NEAR(full->transform().localScale().x, 2.f, 1e-5f);
  EXPECT_EQ(world.log().Errors().size(), 1u);
}

}  // namespace
