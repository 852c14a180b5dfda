/*
 * Checks where the button lands, what scale it gets and when it is checked again. The fixture sets
 * up a main camera and an inactive button below a parent scaled by 2. Each test adjusts the scene
 * first and then activates the button, so the check made on enable sees the finished setup.
 */
#include "quest/ui_toggles/back_btn_position.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "quest/screen/tests/screen_fixture.h"

namespace {

class BackBtnPositionTest : public testing::Test {
 protected:
  BackBtnPositionTest() : world(screen_test::Options()) {
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    parent = world.CreateObject("Panel");
    parent->transform().SetLocalScale({2, 2, 2});
    button = world.CreateObject("Back", parent);
    button->SetActive(false);
    button->transform().SetLocalScale({0.8f, 0.6f, 1});
    back = button->AddComponent<BackBtnPosition>();
  }

  engine::testing::TestWorld world;
  engine::GameObject* parent = nullptr;
  engine::GameObject* button = nullptr;
  BackBtnPosition* back = nullptr;
};

TEST_F(BackBtnPositionTest, UnderAParentScaledTwiceTheButtonKeepsItsRecordedWorldScale) {
  button->SetActive(true);
  const engine::Vector3 local = button->transform().localScale();
  EXPECT_FLOAT_EQ(local.x, 0.4f);
  EXPECT_FLOAT_EQ(local.y, 0.3f);
  EXPECT_FLOAT_EQ(local.z, 1);
  EXPECT_EQ(back->origScale, (engine::Vector3{0.8f, 0.6f, 1}));
}

// One corner with the viewport x expected for it, whether the predefined z is used, and the world
// z the button should end at.
struct CornerCase {
  BackBtnPosition::BtnPosition corner;
  float viewportX;
  bool predefinedZ;
  float z;
};

class BackBtnCorner : public BackBtnPositionTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(BackBtnCorner, TheButtonSitsAtItsViewportCorner) {
  const CornerCase& c = GetParam();
  // Starting away from the corner makes the move visible, and z = 7 is the value that must survive
  // when no predefined z is used.
  button->transform().SetPosition({3, 3, 7});
  back->btnPostion = c.corner;
  back->usePredefinedZ = c.predefinedZ;
  button->SetActive(true);
  // The height 0.11 and depth 5 must match the values in SetPos, or x and y would be compared with
  // another point.
  const engine::Vector3 expected = engine::Camera::main()->ViewportToWorldPoint({c.viewportX, 0.11f, 5});
  const engine::Vector3 position = button->transform().position();
  EXPECT_NEAR(position.x, expected.x, 1e-4f);
  EXPECT_NEAR(position.y, expected.y, 1e-4f);
  EXPECT_NEAR(position.z, c.z, 1e-4f);
  EXPECT_EQ(back->lastWorldPos, position);
}

// The last case expects -100, the default of predefinedZ, in place of the button's own 7.
INSTANTIATE_TEST_SUITE_P(Corners, BackBtnCorner,
                         testing::Values(CornerCase{BackBtnPosition::BtnPosition::Left, 0.07f, false, 7},
                                         CornerCase{BackBtnPosition::BtnPosition::Right, 0.77f, false, 7},
                                         CornerCase{BackBtnPosition::BtnPosition::Left, 0.07f, true, -100}));

TEST_F(BackBtnPositionTest, ThePlaceIsCheckedAgainEveryHalfSecondOfUnscaledTime) {
  button->SetActive(true);
  const engine::Vector3 placed = button->transform().position();
  // Scaled time stands still from here, so only unscaled time can bring on the next check.
  engine::Time::SetTimeScale(0);
  button->transform().SetPosition({1, 1, 1});
  // 0.3 is short of the 0.5 interval, so the moved button stays put; the second step makes 0.6 and
  // the check puts it back.
  world.Step(0.3f);
  EXPECT_EQ(button->transform().position(), (engine::Vector3{1, 1, 1}));
  world.Step(0.3f);
  EXPECT_NEAR(button->transform().position().x, placed.x, 1e-4f);
}

// A zero parent scale makes the world x 0, and SetScale must return before dividing by it. The
// single error comes from there, as the camera exists and SetPos reports nothing.
TEST_F(BackBtnPositionTest, AParentScaledToZeroIsReportedAndTheScaleKept) {
  parent->transform().SetLocalScale({0, 2, 2});
  button->SetActive(true);
  EXPECT_EQ(button->transform().localScale(), (engine::Vector3{0.8f, 0.6f, 1}));
  EXPECT_EQ(world.log().Errors().size(), 1u);
}

}  // namespace
