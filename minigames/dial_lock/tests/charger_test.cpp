/*
 * Checks the crank charger by passing pointer events straight to its handlers and reading the
 * angle of the crank, which is the parent of the object carrying the component. The fixture counts
 * Charged events. Sweep is a complete press, drag and release, so a test builds up a longer turn
 * by calling it again.
 */
#include "minigames/dial_lock/charger.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "minigames/knobs_shared/tests/puzzle_world.h"

namespace {

class DialLockChargerTest : public puzzle_test::PuzzleTest {
 protected:
  DialLockChargerTest() {
    crank = world.CreateObject("Crank");
    engine::GameObject* handle = world.CreateObject("Handle", crank);
    handle->transform().SetLocalPosition({1, 0, 0});
    charger = handle->AddComponent<Charger>();
    charger->Charged.AddListener([this] { ++charged; });
    world.Step();
  }
  // Sweeps the pointer around the crank's centre by `degrees` in steps of `step`.
  void Sweep(float degrees, float step) {
    float at = 0.f;
    auto press = At({1, 0, 0});
    charger->OnPointerDown(press);
    // The sign of step alone sets the direction: -90 by -30 gives three drags, at -30, -60 and -90
    // degrees.
    const int steps = static_cast<int>(std::abs(degrees / step));
    for (int i = 1; i <= steps; ++i) {
      at += step;
      const float r = at * engine::Mathf::Deg2Rad;
      auto drag = At({std::cos(r), std::sin(r), 0});
      charger->OnDrag(drag);
    }
    auto up = At({0, 0, 0});
    charger->OnPointerUp(up);
  }
  float CrankAngle() const { return crank->transform().localEulerAngles().z; }

  engine::GameObject* crank = nullptr;
  Charger* charger = nullptr;
  int charged = 0;
};

TEST_F(DialLockChargerTest, ClockwiseChargerIgnoresCounterClockwiseTurns) {
  charger->direction = Charger::Direction::Clock_wise;
  Sweep(720, 30);
  EXPECT_NEAR(CrankAngle(), 0.f, 0.01f);
  EXPECT_EQ(charged, 0);
  EXPECT_FALSE(charger->IsCharged());
  Sweep(-90, -30);
  // Euler angles read back here as 0 to 360, so a turn of -90 shows as 270.
  EXPECT_NEAR(CrankAngle(), 270.f, 0.01f);
}

TEST_F(DialLockChargerTest, ChargesOnceAfterMoreThanTheChargeAngleAndKeepsTurning) {
  Sweep(690, 30);
  // 690 degrees must not charge yet, and the next 60 make 750, so progress has to survive the
  // release between two sweeps.
  EXPECT_EQ(charged, 0);
  Sweep(60, 30);
  EXPECT_EQ(charged, 1);
  EXPECT_TRUE(charger->IsCharged());
  Sweep(360, 30);
  EXPECT_EQ(charged, 1);
  // 690 + 60 + 360 = 1110 degrees, and three full turns of 360 leave 30.
  EXPECT_NEAR(CrankAngle(), 30.f, 0.05f) << "750 degrees and one more turn";
}

TEST_F(DialLockChargerTest, DirectionTestTable) {
  struct Case {
    Charger::Direction direction;
    float angle;
    bool valid;
  };
  // Negative angles are clockwise. Zero is rejected even for Any, so a drag without movement is no
  // valid turn.
  const Case cases[] = {{Charger::Direction::Any, 0.f, false},          {Charger::Direction::Any, -1.f, true},
                        {Charger::Direction::Clock_wise, -1.f, true},    {Charger::Direction::Clock_wise, 1.f, false},
                        {Charger::Direction::Counterclock_wise, 1.f, true}, {Charger::Direction::Counterclock_wise, 0.f, false}};
  for (const Case& c : cases) {
    charger->direction = c.direction;
    EXPECT_EQ(charger->IsValidAngle(c.angle), c.valid) << static_cast<int>(c.direction) << " " << c.angle;
  }
}

}  // namespace
