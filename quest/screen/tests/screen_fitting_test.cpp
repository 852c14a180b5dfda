/*
 * Runs the fitting components in whole scenes built from JSON and compares positions, scales and
 * log lines with numbers worked out by hand. Each test makes its own Screen, which loads the scene
 * in its constructor; a test then hides the inventory panel, changes the safe area or moves a
 * board, and steps frames where the reaction is due later. The numbers rest on the fixture's scale
 * of 0.01 world units to a canvas unit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "quest/screen/tests/screen_fixture.h"

namespace {

using screen_test::Board;
using screen_test::Screen;

// The tolerance absorbs float error from the canvas and camera conversions.
void ExpectVec(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Counts whole lines equal to the text; a line that merely contains it does not count.
int Count(const engine::testing::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log.Texts())
    if (line == text) ++n;
  return n;
}

TEST(FittingScreenInfo, FollowsThePanelAndMeasuresTheFreeAreaInCanvasUnits) {
  Screen screen("");
  ASSERT_TRUE(screen.result.errors.empty()) << screen.result.errors.front();
  FittingScreenInfo& info = screen.Info();
  ASSERT_NE(info.AcitvePreset(), nullptr);
  // The panel starts active, so InventoryOn is chosen although the scene lists InventoryOff first.
  EXPECT_EQ(info.AcitvePreset()->type, FittingScreenInfo::Type::InventoryOn);
  EXPECT_EQ(info.thisRt(), &static_cast<engine::RectTransform&>(screen.Transform("UI/Canvas/FreeOn")));
  EXPECT_FLOAT_EQ(info.CanvWid(), 1920);
  EXPECT_FLOAT_EQ(info.CanvHei(), 1080);
  // FreeOn is 900 x 1000 units centred at (-150, 0): x runs from -150 - 450 = -600 to -150 + 450 =
  // 300, and y from -500 to 500.
  EXPECT_FLOAT_EQ(info.VisMinX(), -600);
  EXPECT_FLOAT_EQ(info.VisMaxX(), 300);
  EXPECT_FLOAT_EQ(info.VisMiddleX(), -150);
  EXPECT_FLOAT_EQ(info.VisMinY(), -500);
  EXPECT_FLOAT_EQ(info.VisMaxY(), 500);

  int changes = 0;
  info.onPresetChanged.AddListener([&changes] { ++changes; });
  screen.Panel().SetActive(false);
  info.UpdatePreset();
  // The second call finds the preset already in place, so the event must stay at one notice.
  info.UpdatePreset();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(info.AcitvePreset()->type, FittingScreenInfo::Type::InventoryOff);
  // FreeOff stretches over the canvas with a size delta of -300: 1920 - 300 = 1620.
  EXPECT_FLOAT_EQ(info.VisWid(), 1620);
}

TEST(FittingScreenInfo, ConvertsBetweenCanvasAndWorld) {
  Screen screen("");
  FittingScreenInfo& info = screen.Info();
  const engine::Camera& camera = *engine::Camera::main();
  // The z passed in is the distance from the camera. The camera stands at z -10, so a depth of 10
  // lands on world z 0.
  ExpectVec(info.CanvasToWorld(camera, {0, 0, 10}), {0, 0, 0});
  ExpectVec(info.CanvasToWorld(camera, {-600, 500, 10}), {-6, 5, 0});
  // The second point lies off the z 0 plane, so the round trip must carry depth as well as x and
  // y.
  for (engine::Vector3 world : {engine::Vector3{1.5f, -2, 0}, engine::Vector3{-9, 4, 3}})
    ExpectVec(info.CanvasToWorld(camera, info.WorldToCanvas(camera, world)), world);

  // The rect starts at its minimum corner: canvas -600..300 by -500..500 becomes world -6..3 by
  // -5..5, hence 9 x 10.
  const engine::Rect rect = info.RectInWorldSpace(camera);
  EXPECT_NEAR(rect.x, -6, 1e-3f);
  EXPECT_NEAR(rect.y, -5, 1e-3f);
  EXPECT_NEAR(rect.width, 9, 1e-3f);
  EXPECT_NEAR(rect.height, 10, 1e-3f);

  // Local values are the world ones less the holder's position, divided by its scale: x (-6 - 1) /
  // 2 = -3.5, y (-5 - 0) / 2 = -2.5, size 9 / 2 = 4.5 by 10 / 2 = 5.
  engine::GameObject* holder = screen.world->CreateObject("Holder");
  holder->transform().SetPosition({1, 0, 10});
  holder->transform().SetLocalScale({2, 2, 1});
  const engine::Rect local = info.RectInLocalSpace(camera, holder->transform());
  EXPECT_NEAR(local.x, -3.5f, 1e-3f);
  EXPECT_NEAR(local.y, -2.5f, 1e-3f);
  EXPECT_NEAR(local.width, 4.5f, 1e-3f);
  EXPECT_NEAR(local.height, 5, 1e-3f);
}

// One board and its expected result. The width and cx describe the collider before scaling, start
// is JSON text pasted in as the board's position, and position and scale are what the fit must
// leave.
struct FitCase {
  const char* name;
  float width;
  float cx;
  const char* strategy;
  const char* start;
  engine::Vector3 position;
  float scale;
  const char* log;  // empty: no scaling logged
};

class FittingBoxFit : public testing::TestWithParam<FitCase> {};

// Free area with the inventory shown: world x -6..3, centre -1.5.
TEST_P(FittingBoxFit, PlacesAndScalesTheBoxInTheFreeArea) {
  const FitCase& c = GetParam();
  // The test steps no frame itself, so the fit must be complete once the scene has loaded.
  Screen screen(Board(100, "Board", c.width, c.cx, c.strategy, c.start));
  ASSERT_TRUE(screen.result.errors.empty()) << screen.result.errors.front();
  engine::Transform& board = screen.Transform("Board");
  ExpectVec(board.position(), c.position);
  EXPECT_NEAR(board.localScale().x, c.scale, 1e-4f);
  EXPECT_NEAR(board.localScale().y, c.scale, 1e-4f);
  EXPECT_FLOAT_EQ(board.localScale().z, 1);
  // A scaling must be logged exactly once; a board that keeps its scale must log no line of either
  // strategy.
  if (*c.log)
    EXPECT_EQ(Count(screen.world->log(), c.log), 1);
  else
    EXPECT_THAT(screen.world->log().Texts(),
                testing::Not(testing::Contains(testing::AnyOf(testing::StartsWith("Default "),
                                                              testing::StartsWith("Always Centering ")))));
}

// A 12 wide box shrinks by 9 / 12 = 0.75. With cx 1 the scaled offset is 0.75, so the position is
// -1.5 - 0.75 = -2.25 and the box spans -6..3. The 8 wide box with cx 1.5 would span -4..4 at x
// -1.5, one unit past the right edge at 3, so it ends at -2.5. Deffault brings y and z to 0 here,
// while AlwaysCentering keeps the 2 and 1 of the start.
INSTANTIATE_TEST_SUITE_P(
    Strategies, FittingBoxFit,
    testing::Values(
        FitCase{"WideBoxShrinksToTheArea", 12, 0, "Deffault", "[5, 2, 1]", {-1.5f, 0, 0}, 0.75f, "Default 0.75"},
        FitCase{"OffCentreWideBoxPutsItsNearerFaceOnTheNearerEdge", 12, 1, "Deffault", "[5, 2, 1]",
                {-2.25f, 0, 0}, 0.75f, "Default 0.75"},
        FitCase{"NarrowBoxEndsAtTheCentreUnscaled", 4, 0, "Deffault", "[3, 2, 1]", {-1.5f, 0, 0}, 1, ""},
        FitCase{"NarrowBoxOverTheEdgeIsPushedInside", 8, 1.5f, "Deffault", "[3, 2, 1]", {-2.5f, 0, 0}, 1, ""},
        FitCase{"CentringShrinksAndCentresTheBoxKeepingYAndZ", 12, 1, "AlwaysCentering", "[5, 2, 1]",
                {-2.25f, 2, 1}, 0.75f, "Always Centering 0.75"},
        FitCase{"CentringANarrowBoxKeepsItsScale", 4, 0, "AlwaysCentering", "[5, 2, 1]", {-1.5f, 2, 1}, 1, ""}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(FittingBoxActivator, HidingThePanelRefitsEveryBoardOnceWithinAFrame) {
  Screen screen(Board(100, "Left", 12, 0, "Deffault") + Board(101, "Right", 12, 0, "AlwaysCentering"));
  screen.world->Step();
  screen.Panel().SetActive(false);
  screen.world->Step();
  // The hidden-panel area is 16.2 world units wide around 0, so both 12 wide boards return to
  // scale 1 at the origin.
  EXPECT_EQ(screen.Info().AcitvePreset()->type, FittingScreenInfo::Type::InventoryOff);
  for (const char* name : {"Left", "Right"}) {
    engine::Transform& board = screen.Transform(name);
    ExpectVec(board.position(), {0, 0, 0});
    EXPECT_FLOAT_EQ(board.localScale().x, 1) << name;
  }
  // A board moved by hand must stay there while nothing changes, which shows that the fit isn't
  // repeated every frame.
  screen.Transform("Left").SetPosition({7, 0, 0});
  screen.world->StepFrames(10);
  ExpectVec(screen.Transform("Left").position(), {7, 0, 0});

  screen.Panel().SetActive(true);
  screen.world->Step();
  ExpectVec(screen.Transform("Left").position(), {-1.5f, 0, 0});
  EXPECT_NEAR(screen.Transform("Right").localScale().x, 0.75f, 1e-4f);
}

TEST(FittingBoxActivator, ThePeriodicCheckRefitsOnlyAfterTheSafeAreaChanged) {
  Screen screen(Board(100, "Board", 4, 0, "Deffault"));
  engine::Transform& board = screen.Transform("Board");
  // Moves the board off its fitted place, so that any later refit shows as a jump back to x -1.5.
  board.SetPosition({2, 0, 0});
  screen.world->StepFrames(60);
  ExpectVec(board.position(), {2, 0, 0});
  EXPECT_EQ(Count(screen.world->log(), "Need to refresh fitting box"), 0);

  // Takes 100 pixels off each side (100 + 1720 = 1820 of 1920). The free area's expected centre
  // stays at -1.5, so the board's return from x 2 and the log line are the evidence of a refit.
  screen.world->context().device().safeArea = {100, 0, 1720, 1080};
  screen.world->StepFrames(4, 0.2f);
  ExpectVec(board.position(), {-1.5f, 0, 0});
  EXPECT_EQ(Count(screen.world->log(), "Need to refresh fitting box"), 1);
}

TEST(FittingBoxActivator, EnablingRefitsAndADestroyedBoardLeavesTheInfo) {
  Screen screen(Board(100, "Board", 4, 0, "Deffault"));
  engine::GameObject* board = screen.Find("Board");
  board->SetActive(false);
  board->transform().SetPosition({2, 0, 0});
  board->SetActive(true);
  ExpectVec(board->transform().position(), {2, 0, 0});  // nothing changed since the last fit
  board->SetActive(false);
  // The change comes while the board is inactive, so enabling it has to notice the difference by
  // itself.
  screen.world->context().device().safeArea = {100, 0, 1720, 1080};
  board->SetActive(true);
  ExpectVec(board->transform().position(), {-1.5f, 0, 0});

  engine::DestroyImmediate(board);
  screen.Panel().SetActive(true);
  // With the only board destroyed, updating the preset must still work.
  screen.Info().UpdatePreset();
  EXPECT_EQ(screen.Info().AcitvePreset()->type, FittingScreenInfo::Type::InventoryOn);
}

TEST(FittingBoxActivator, WithoutABoxColliderLogsAndLeavesTheObject) {
  // The text starts with a comma because the fixture appends it to the scene's object list, right
  // after the "UI" object.
  Screen screen(R"(,
    {"id": 100, "name": "Board", "transform": {"position": [2, 0, 0]},
     "components": [{"type": "FittingBoxActivator"}]})");
  ExpectVec(screen.Transform("Board").position(), {2, 0, 0});
  EXPECT_THAT(screen.world->log().Texts(), testing::Contains("FittingBoxActivator at 'Board': box collider missing"));
}

// One screen size, with the canvas width and board scale expected on it.
struct DeviceCase {
  const char* name;
  const char* screen;
  float boxWidth;     // world units
  float canvasWidth;  // canvas units, 1080 high
  float scale;        // with the inventory hidden
};

class FittingOnDevices : public testing::TestWithParam<DeviceCase> {};

// With the inventory hidden the free area is the canvas width less 300 units.
TEST_P(FittingOnDevices, TheHiddenInventoryAreaFollowsTheScreenWidth) {
  const DeviceCase& c = GetParam();
  Screen screen(Board(100, "Board", c.boxWidth, 0, "AlwaysCentering"), c.screen);
  screen.Panel().SetActive(false);
  // One frame is enough for the hidden panel to reach the board.
  screen.world->Step();
  EXPECT_NEAR(screen.Info().CanvWid(), c.canvasWidth, 0.5f);
  EXPECT_NEAR(screen.Transform("Board").localScale().x, c.scale, 1e-3f);
  ExpectVec(screen.Transform("Board").position(), {0, 0, 0});
}

// The canvas stays 1080 high, so its width is 1080 * width / height. On "1080x1920" that is 607.5;
// less 300 it leaves 307.5 units, or 3.075 world units for a box of 4. The scale stops at 1 where
// the box already fits, as on the tablet: 810 - 300 gives 5.1.
INSTANTIATE_TEST_SUITE_P(Screens, FittingOnDevices,
                         testing::Values(DeviceCase{"Phone", "1080x1920", 4, 607.5f, 3.075f / 4},
                                         DeviceCase{"TallPhone", "1080x2400", 4, 486, 1.86f / 4},
                                         DeviceCase{"Tablet", "1536x2048", 4, 810, 1},
                                         DeviceCase{"LandscapePhone", "1920x1080", 14, 1920, 1},
                                         DeviceCase{"LandscapeTallPhone", "2400x1080", 14, 2400, 1},
                                         DeviceCase{"LandscapeTablet", "2048x1536", 14, 1440, 11.4f / 14}),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

}  // namespace
