/*
 * Checks how 2D bodies move under fixed steps and how they stay in line with their transforms and
 * colliders. The usual course is to make a body with a box collider, set its fields or apply a
 * force, run FixedSteps, and read back pose and velocity. A step lasts 0.02 s, so 50 steps are one
 * second. Later cases change the setup between steps, by moving transforms, switching body type or
 * simulation, or destroying the body, and check that queries and motion follow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

class Rigidbody2DTest : public PhysicsTest {
 protected:
  // The collider goes on before the body, so the body has to adopt one that already exists. The
  // type is a plain field set afterwards, before any step.
  Rigidbody2D* MakeBody(std::string_view name, Vector3 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = Make<BoxCollider2D>(name, position)->gameObject().AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    return rb;
  }
};

TEST_F(Rigidbody2DTest, DynamicBodyFallsAndWritesItsPoseBack) {
  Rigidbody2D* rb = MakeBody("Ball", {0, 0, 7});
  FixedSteps(50);
  // Semi-implicit Euler: y = -g dt^2 n (n + 1) / 2.
  const Vector3 p = rb->transform().position();
  // For n = 50 this gives about -5.003, not the -4.905 of exact free fall. Velocity is updated
  // before position in each step.
  EXPECT_NEAR(p.y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  EXPECT_EQ(p.z, 7.f) << "depth is kept";
  EXPECT_NEAR(rb->velocity.y, -9.81f, 1e-3f);
  EXPECT_EQ(rb->position(), Vector2(p));
  EXPECT_EQ(Physics2D::OverlapPoint({0, p.y}), rb->GetComponent<Collider2D>()) << "its collider went along";
}

TEST_F(Rigidbody2DTest, GravityScaleAndWorldGravityApply) {
  Rigidbody2D* floating = MakeBody("Floating", {0, 0});
  floating->gravityScale = 0;
  Rigidbody2D* sideways = MakeBody("Sideways", {10, 0});
  Physics2D::SetGravity({2, 0});
  FixedSteps(10);
  EXPECT_EQ(floating->transform().position(), Vector3(0, 0, 0));
  // An acceleration of 2 over 10 steps of 0.02 s gives 0.4. The new gravity replaces the downward
  // one, so y velocity stays zero.
  EXPECT_NEAR(sideways->velocity.x, 0.4f, 1e-4f);
  EXPECT_EQ(sideways->velocity.y, 0.f);
}

TEST_F(Rigidbody2DTest, KinematicFollowsItsVelocityAndStaticStays) {
  Rigidbody2D* kinematic = MakeBody("Kinematic", {0, 0}, RigidbodyType2D::Kinematic);
  kinematic->velocity = {1, 0};
  kinematic->angularVelocity = 90;
  Rigidbody2D* fixed = MakeBody("Static", {5, 5}, RigidbodyType2D::Static);
  // A static body ignores even a velocity set on it.
  fixed->velocity = {3, 3};
  FixedSteps(50);
  EXPECT_NEAR(kinematic->transform().position().x, 1.f, 1e-4f);
  EXPECT_NEAR(kinematic->transform().position().y, 0.f, 1e-6f);
  // 90 degrees per second for one second; the transform has to show the same angle.
  EXPECT_NEAR(kinematic->rotation(), 90.f, 1e-3f);
  EXPECT_NEAR(kinematic->transform().eulerAngles().z, 90.f, 1e-3f);
  EXPECT_EQ(fixed->transform().position(), Vector3(5, 5, 0));
}

TEST_F(Rigidbody2DTest, MovePositionAndRotationArriveInOneStepAndKeepTheVelocity) {
  Rigidbody2D* rb = MakeBody("Platform", {0, 0}, RigidbodyType2D::Kinematic);
  rb->MovePosition({1, 2});
  rb->MoveRotation(30);
  FixedSteps(1);
  EXPECT_EQ(rb->position(), (Vector2{1, 2}));
  EXPECT_NEAR(rb->rotation(), 30.f, 1e-3f);
  // Whatever carries the body to its target must not remain as velocity, or the next step would
  // overshoot to (2, 4).
  EXPECT_EQ(rb->velocity, Vector2::zero());
  EXPECT_EQ(rb->angularVelocity, 0.f);
  FixedSteps(1);
  EXPECT_EQ(rb->position(), (Vector2{1, 2})) << "the move does not carry on";
}

TEST_F(Rigidbody2DTest, TransformMovedByCodeTeleportsTheBody) {
  Rigidbody2D* rb = MakeBody("Ball", {0, 0});
  rb->gravityScale = 0;
  rb->velocity = {1, 0};
  FixedSteps(1);
  // Overrides the pose written by the first step, so its 0.02 of travel is lost. The second step
  // starts from the new place and adds 1 * 0.02, giving 10.02.
  rb->transform().SetPosition({10, 10, 0});
  FixedSteps(1);
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 10.f, 1e-4f);
  EXPECT_EQ(rb->velocity, (Vector2{1, 0})) << "the velocity survives the teleport";
}

struct ForceCase {
  const char* name;
  ForceMode2D mode;
  float mass;
  float expectedVelocity;  // after one step of 0.02 s, force or impulse of 4
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

// Combines the body helper with the table of force modes.
class AddForce : public Rigidbody2DTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForce, ChangesVelocityByMass) {
  Rigidbody2D* rb = MakeBody("Body", {0, 0});
  rb->gravityScale = 0;
  rb->mass = GetParam().mass;
  rb->AddForce({4, 0}, GetParam().mode);
  FixedSteps(1);
  EXPECT_NEAR(rb->velocity.x, GetParam().expectedVelocity, 1e-5f);
  // A second step without a new AddForce must leave the velocity alone.
  FixedSteps(1);
  EXPECT_NEAR(rb->velocity.x, GetParam().expectedVelocity, 1e-5f) << "applied once";
}

// Force is spread over the step: 4 * 0.02 / 2 = 0.04. Impulse takes no account of time: 4 / 2 = 2.
INSTANTIATE_TEST_SUITE_P(Modes, AddForce,
                         ::testing::Values(ForceCase{"ForceOnMassOne", ForceMode2D::Force, 1, 0.08f},
                                           ForceCase{"ForceOnMassTwo", ForceMode2D::Force, 2, 0.04f},
                                           ForceCase{"ImpulseOnMassTwo", ForceMode2D::Impulse, 2, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rigidbody2DTest, MassIsTheFieldWhateverTheShapeSize) {
  Rigidbody2D* big = MakeBody("Big", {0, 0});
  // A hundred times the area of the small box. If mass came from the shape, the same impulse would
  // give very different velocities.
  big->GetComponent<BoxCollider2D>()->size = {10, 10};
  Rigidbody2D* small = MakeBody("Small", {20, 0});
  for (Rigidbody2D* rb : {big, small}) {
    rb->gravityScale = 0;
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
  }
  FixedSteps(1);
  EXPECT_NEAR(big->velocity.x, 1.f, 1e-5f);
  EXPECT_NEAR(small->velocity.x, 1.f, 1e-5f);
}

TEST_F(Rigidbody2DTest, FrozenAxesAndRotationDoNotMove) {
  Rigidbody2D* rb = MakeBody("Body", {0, 0});
  rb->gravityScale = 0;
  rb->velocity = {5, 5};
  rb->angularVelocity = 180;
  // Position and rotation are frozen through two separate fields, and both must hold together.
  rb->constraints = RigidbodyConstraints2D::FreezePositionX;
  rb->freezeRotation = true;
  FixedSteps(10);
  EXPECT_EQ(rb->transform().position().x, 0.f);
  // The free axis still moves: 5 * 0.02 * 10 = 1.
  EXPECT_NEAR(rb->transform().position().y, 1.f, 1e-4f);
  EXPECT_EQ(rb->rotation(), 0.f);
  // The velocity along the frozen axis is cleared, not just ignored.
  EXPECT_EQ(rb->velocity.x, 0.f);
}

TEST_F(Rigidbody2DTest, BodyRestsOnAStaticColliderAndChildCollidersRideAlong) {
  auto* ground = Make<BoxCollider2D>("Ground", {0, -1});
  ground->size = {20, 1};
  GameObject* crate = world.CreateObject("Crate");
  auto* rb = crate->AddComponent<Rigidbody2D>();
  // The collider sits on a child, so it has to find the body on its parent. Its bottom is 0.5 +
  // 0.25 = 0.75 below the crate's origin.
  auto* foot = Make<BoxCollider2D>("Foot", {0, -0.5f}, crate);
  foot->size = {1, 0.5f};
  crate->transform().SetPosition({0, 2, 0});
  EXPECT_EQ(foot->attachedRigidbody(), rb);
  // Queried before any step: the collider must already be attached and at the moved position.
  EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).rigidbody, rb);
  FixedSteps(150);
  // The foot's bottom meets the ground's top (y = -0.5) within Box2D's skin.
  EXPECT_NEAR(foot->bounds().yMin(), -0.5f, 0.03f);
  EXPECT_NEAR(rb->velocity.y, 0.f, 1e-2f);
  // The ground's top at -0.5 plus the 0.75 down to the foot's bottom gives 0.25.
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
}

// A world of static colliders only is not stepped; it is again once something in it may move.
TEST_F(Rigidbody2DTest, AStillWorldMovesAgainWhenABodyTurnsDynamicOrIsSimulatedAgain) {
  auto* ground = Make<BoxCollider2D>("Ground", {0, -1});
  ground->size = {20, 1};
  // Neither body can move at first: one is static, the other is dynamic but not simulated.
  Rigidbody2D* held = MakeBody("Held", {0, 3}, RigidbodyType2D::Static);
  Rigidbody2D* off = MakeBody("Off", {4, 3});
  off->simulated = false;
  FixedSteps(20);
  ground->transform().SetPosition({0, -2, 0});  // moved while nothing is stepped
  FixedSteps(20);
  // Forty steps have passed without either body falling.
  EXPECT_EQ(held->transform().position(), Vector3(0, 3, 0));
  EXPECT_EQ(off->transform().position(), Vector3(4, 3, 0));

  // Changing these two fields has to be enough to start stepping again; nothing else wakes the
  // world here.
  held->bodyType = RigidbodyType2D::Dynamic;
  off->simulated = true;
  FixedSteps(200);
  // Both came down on the ground where it is now (its top at y = -1.5), a box's half height above.
  EXPECT_NEAR(held->transform().position().y, -1.f, 0.03f);
  EXPECT_NEAR(off->transform().position().y, -1.f, 0.03f);
}

TEST_F(Rigidbody2DTest, NotSimulatedBodyNeitherMovesNorIsHit) {
  Rigidbody2D* rb = MakeBody("Body", {0, 0});
  rb->simulated = false;
  FixedSteps(5);
  EXPECT_EQ(rb->transform().position(), Vector3(0, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // The collider is found again at once, with no step needed to bring it back.
  rb->simulated = true;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), rb->GetComponent<Collider2D>());
}

TEST_F(Rigidbody2DTest, CollidersFallBackToStaticWhenTheBodyGoesAndJoinANewOne) {
  Rigidbody2D* rb = MakeBody("Body", {0, 0});
  auto* box = rb->GetComponent<BoxCollider2D>();
  // Removes the body component alone; the object and its collider live on.
  DestroyImmediate(rb);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // Without a body, gravity must not pull the collider away from the origin.
  FixedSteps(5);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box) << "a static collider stays where it was";
  auto* fresh = box->gameObject().AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->attachedRigidbody(), fresh);
  FixedSteps(50);
  // One second of falling is about 5 units, so the new body really carries the old collider.
  EXPECT_LT(box->transform().position().y, -4.f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Rigidbody2DTest, BadFieldValueIsReportedOnceAndTheLastGoodOneKept) {
  Rigidbody2D* rb = MakeBody("Body", {0, 0});
  rb->gravityScale = 0;
  rb->AddForce({1, 0}, ForceMode2D::Impulse);
  // Two bad values on one body, then three steps: together they may produce a single warning. The
  // impulse of 1 still gives a velocity of 1, where a mass of -3 would have turned it backwards.
  rb->mass = -3;
  rb->drag = std::numeric_limits<float>::quiet_NaN();
  FixedSteps(3);
  EXPECT_NEAR(rb->velocity.x, 1.f, 1e-5f) << "mass 1 kept";
  const auto warnings = world.log().Texts(LogType::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // The warning has to name both the object and the component.
  EXPECT_NE(warnings[0].find("'Body' (Rigidbody2D)"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace engine::testing
