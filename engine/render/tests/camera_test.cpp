/*
 * Checks how a camera maps points between world, viewport and screen, how its pixel size follows
 * its viewport, and which camera counts as the main one. The conversions run from one table, where
 * each row gives a world point and the screen point it must match in both directions. The other
 * tests build their own world and change one camera setting or object state at a time, checking
 * after each change.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/tests/render_test_support.h"

namespace engine {
namespace {

using testing::AddMainCamera;
using testing::RenderWorldOptions;
using testing::TestWorld;

::testing::AssertionResult Near(Vector3 a, Vector3 e, float tolerance = 1e-3f) {
  // The test is written as <= so that a NaN coordinate, which compares false, fails instead of
  // passing.
  if ((a - e).magnitude() <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << a.x << ", " << a.y << ", " << a.z << "), expected (" << e.x << ", "
                                       << e.y << ", " << e.z << ")";
}

// One camera setup and one pair of matching points. The z of `screen` is the distance in front of
// the camera, so a camera at z = -10 sees a point at z = 0 with depth 10.
struct ConversionCase {
  std::string name;
  int screenWidth;
  int screenHeight;
  Vector3 cameraPosition;
  float cameraTurn;  // degrees about z
  float size;
  Rect viewport;
  Vector3 world;
  Vector3 screen;
};

class CameraConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversion, MapsWorldAndScreenBothWays) {
  const ConversionCase& c = GetParam();
  TestWorld world(RenderWorldOptions(c.screenWidth, c.screenHeight));
  Camera* camera = AddMainCamera(world, c.size, c.cameraPosition);
  camera->transform().SetEulerAngles({0, 0, c.cameraTurn});
  camera->rect = c.viewport;

  EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen));
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world));
  const Rect px = camera->pixelRect();
  // The expected viewport point comes from the screen point, not from the camera's own conversion.
  // With a viewport on the right half of a 200 x 100 screen, x = 150 gives (150 - 100) / 100 =
  // 0.5; depth passes through unscaled. The tolerance is tighter here because 1e-5 of a 100 pixel
  // view is already 1e-3 pixels.
  const Vector3 viewport{(c.screen.x - px.x) / px.width, (c.screen.y - px.y) / px.height, c.screen.z};
  EXPECT_TRUE(Near(camera->WorldToViewportPoint(c.world), viewport, 1e-5f));
  EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), c.world));
  EXPECT_TRUE(Near(camera->ScreenToViewportPoint(c.screen), viewport, 1e-5f));
  EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), c.screen));
}

const Rect kFull{0, 0, 1, 1};

// The size is half the view's height in world units, so pixels per unit is height / (2 * size):
// 100 / 10 = 10 for the square screen and 1920 / 10 = 192 for the phone. A camera turned by 90
// degrees has world +y on its right, which puts (0, 1) at x = 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraConversion,
    ::testing::Values(
        ConversionCase{"CentreOfSquareScreen", 100, 100, {0, 0, -10}, 0, 5, kFull, {0, 0, 0}, {50, 50, 10}},
        ConversionCase{"TopRightCorner", 100, 100, {0, 0, -10}, 0, 5, kFull, {5, 5, 0}, {100, 100, 10}},
        ConversionCase{"BottomLeftCorner", 100, 100, {0, 0, -10}, 0, 5, kFull, {-5, -5, 0}, {0, 0, 10}},
        ConversionCase{"PortraitPhone", 1080, 1920, {0, 0, -10}, 0, 5, kFull, {1, 2, 0}, {540 + 192, 960 + 384, 10}},
        ConversionCase{"LandscapeReachesWider", 200, 100, {0, 0, -10}, 0, 5, kFull, {10, -5, 0}, {200, 0, 10}},
        ConversionCase{"SmallerSizeZoomsIn", 100, 100, {0, 0, -10}, 0, 2.5f, kFull, {1, 0, 0}, {70, 50, 10}},
        ConversionCase{"MovedCamera", 100, 100, {3, -2, -10}, 0, 5, kFull, {4, -2, 0}, {60, 50, 10}},
        ConversionCase{"TurnedCamera", 100, 100, {0, 0, -10}, 90, 5, kFull, {0, 1, 0}, {60, 50, 10}},
        ConversionCase{"MovedAndTurnedCamera", 100, 100, {2, 2, -10}, 180, 5, kFull, {3, 2, 0}, {40, 50, 10}},
        ConversionCase{"DepthIsDistanceAlongForward", 100, 100, {0, 0, -10}, 0, 5, kFull, {0, 0, 5}, {50, 50, 15}},
        ConversionCase{"RightHalfViewport", 200, 100, {0, 0, -10}, 0, 5, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {150, 50, 10}},
        ConversionCase{"ViewportEdge", 200, 100, {0, 0, -10}, 0, 5, {0.5f, 0, 0.5f, 1}, {-5, 5, 0}, {100, 100, 10}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(Camera, PixelSizeAndAspectFollowTheViewport) {
  TestWorld world(RenderWorldOptions(200, 100));
  Camera* camera = AddMainCamera(world);
  EXPECT_EQ(camera->pixelWidth(), 200);
  EXPECT_EQ(camera->pixelHeight(), 100);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
  // A quarter of 200 pixels is 50, and the height stays 100, hence the aspect of 0.5.
  camera->rect = {0, 0, 0.25f, 1};
  EXPECT_EQ(camera->pixelWidth(), 50);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST(Camera, ZeroSizeViewDoesNotDivideByZero) {
  TestWorld world(RenderWorldOptions(100, 100));
  Camera* camera = AddMainCamera(world, 0.f);
  // A view without height sends points to its centre, while the depth is still the true 10.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({3, 4, 0}), {50, 50, 10}));
  camera->orthographicSize = 5;
  camera->rect = {0, 0, 0, 0};
  // An empty viewport likewise answers with the middle, 0.5, for x and y.
  EXPECT_TRUE(Near(camera->ScreenToViewportPoint({10, 10, 0}), {0.5f, 0.5f, 0}));
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
  TestWorld world(RenderWorldOptions(100, 100));
  EXPECT_EQ(Camera::main(), nullptr);
  // Being enabled is not enough; without the tag the camera is passed over.
  world.CreateWith<Camera>("Untagged Camera");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = AddMainCamera(world);
  Camera* second = AddMainCamera(world);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // An inactive object rules its camera out just as disabling the component does.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Depth-first through the roots in order, inactive subtrees skipped, the persistent scene first.
TEST(Camera, MainFollowsTheWorldOrder) {
  TestWorld world(RenderWorldOptions(100, 100));
  GameObject* holder = world.CreateObject("Holder");
  Camera* nested = AddMainCamera(world);
  nested->transform().SetParent(&holder->transform());
  Camera* later = AddMainCamera(world);
  EXPECT_EQ(Camera::main(), nested);
  // The nested camera's own flags are untouched; its parent alone takes it out of the search.
  holder->SetActive(false);
  EXPECT_EQ(Camera::main(), later);
  // Made last, so it could not win over `later` by creation order.
  Camera* kept = AddMainCamera(world);
  DontDestroyOnLoad(&kept->gameObject());
  EXPECT_EQ(Camera::main(), kept);
}

}  // namespace
}  // namespace engine
