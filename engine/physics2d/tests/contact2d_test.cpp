/*
 * Checks which trigger and collision calls handlers receive, in what order, and how contacts end.
 * ContactLog components write each call as a line into a journal shared by pointer, and the tests
 * filter it by label and compare it with the exact lines expected. A typical test places a zone or
 * ground and a moving ball, attaches loggers and advances fixed steps, often clearing the journal
 * so that the next comparison covers one phase. Loggers have to be attached before the step in
 * which contact begins, or the enter call goes unrecorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/tests/physics2d_fixture.h"

namespace engine::testing {
namespace {

// Journals every contact call as "<label>.<Call>(<other object>)" and keeps the collisions.
class ContactLog final : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
 public:
  // Points to the fixture's journal and is not owned. It must be set before the first contact,
  // because Write dereferences it directly.
  Names* journal = nullptr;
  std::string label;
  std::function<void(Collider2D& other)> onEnter;
  // Holds copies, because the reference passed to the handler need not outlive the call. Only
  // enters are kept, so the size counts the enters.
  std::vector<Collision2D> collisions;

  void OnTriggerEnter2D(Collider2D& other) override { Enter("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Write("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c);
    Enter("CollisionEnter", *c.collider);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Write("CollisionStay", *c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Write("CollisionExit", *c.collider); }

 private:
  // Writes the line before running the hook, so the call is on record even when the hook throws,
  // and the other object's name is read before the hook can destroy it.
  void Enter(const char* call, Collider2D& other) {
    Write(call, other);
    if (onEnter) onEnter(other);
  }
  void Write(const char* call, Collider2D& other) {
    journal->push_back(label + "." + call + "(" + other.gameObject().name() + ")");
  }
};

// Not a behaviour, so never called.
class PlainHandler final : public Component, public ITriggerHandler2D {
 public:
  Names* journal = nullptr;
  void OnTriggerEnter2D(Collider2D&) override { journal->push_back("plain"); }
};

class Contact2D : public PhysicsTest {
 protected:
  // Adds the logger to the object that holds the given component. Two calls for one object give it
  // two independent loggers, told apart by label.
  ContactLog* Log(Component& on, std::string label) {
    auto* log = on.gameObject().AddComponent<ContactLog>();
    log->journal = &journal;
    log->label = std::move(label);
    return log;
  }
  // Matches from the start of the line and keeps the order: "zone" selects
  // "zone.TriggerStay(Ball)" but not "ball.TriggerEnter(Zone)".
  Names Only(std::string_view prefix) const {
    Names out;
    for (const std::string& line : journal)
      if (line.starts_with(prefix)) out.push_back(line);
    return out;
  }
  // A trigger zone at the origin and a ball resting in it, touching after one step.
  void ZoneWithBallInside() {
    zone = Make<BoxCollider2D>("Zone");
    zone->isTrigger = true;
    ball = MakeMover<CircleCollider2D>("Ball", {0, 0}, {0, 0});
    zoneLog = Log(*zone, "zone");
    ballLog = Log(*ball, "ball");
    FixedSteps(1);
    // A failed ASSERT returns from this helper only, not from the calling test.
    ASSERT_EQ(Only("zone"), Names{"zone.TriggerEnter(Ball)"});
    journal.clear();
  }

  BoxCollider2D* zone = nullptr;
  CircleCollider2D* ball = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* ballLog = nullptr;
};

TEST_F(Contact2D, TriggerEnterThenStayOncePerFixedStepThenExit) {
  zone = Make<BoxCollider2D>("Zone");
  zone->isTrigger = true;
  // With half-widths of 0.5 on both sides, contact runs from about x -1 to x 1. At 5 units per
  // second that takes about 0.4 s, which the later run of forty steps must outlast.
  ball = MakeMover<CircleCollider2D>("Ball", {-2, 0}, {5, 0});
  Log(*zone, "zone");
  Log(*ball, "ball");
  while (Only("zone").empty()) FixedSteps(1);
  EXPECT_EQ(Only("zone"), Names{"zone.TriggerEnter(Ball)"});
  EXPECT_EQ(Only("ball"), Names{"ball.TriggerEnter(Zone)"});
  journal.clear();
  // One world step that spans two fixed steps must give two stays, which shows that stays follow
  // fixed steps and not calls to Step.
  world.Step(2 * Time::fixedDeltaTime());
  EXPECT_EQ(Only("zone"), (Names{"zone.TriggerStay(Ball)", "zone.TriggerStay(Ball)"}));
  EXPECT_EQ(Only("ball"), (Names{"ball.TriggerStay(Zone)", "ball.TriggerStay(Zone)"}));
  journal.clear();
  FixedSteps(40);
  ASSERT_FALSE(journal.empty());
  const Names zoneCalls = Only("zone");
  EXPECT_EQ(zoneCalls.back(), "zone.TriggerExit(Ball)");
  // With the exit in last place, all the other lines must be stays, so a second enter or an early
  // exit would break the count.
  EXPECT_EQ(std::count(zoneCalls.begin(), zoneCalls.end(), "zone.TriggerStay(Ball)"),
            static_cast<long>(zoneCalls.size()) - 1);
  EXPECT_EQ(Only("ball").back(), "ball.TriggerExit(Zone)");
}

TEST_F(Contact2D, CollisionCarriesBothViewsOfTheContact) {
  auto* ground = Make<BoxCollider2D>("Ground");
  ground->size = {10, 1};
  // The ball's lower edge starts at y 0.7 and the ground's top is at 0.5, so at 5 units per second
  // the gap of 0.2 closes in about 0.04 s.
  ball = MakeMover<CircleCollider2D>("Ball", {0, 1.2f}, {0, -5});
  ContactLog* groundLog = Log(*ground, "ground");
  ballLog = Log(*ball, "ball");
  FixedSteps(5);
  ASSERT_EQ(groundLog->collisions.size(), 1u);
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision2D& seenByBall = ballLog->collisions[0];
  EXPECT_EQ(seenByBall.collider, ground);
  EXPECT_EQ(seenByBall.otherCollider, ball);
  // The ground has a collider but no body, so the ball's view has no rigidbody to name.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_EQ(seenByBall.gameObject, &ground->gameObject());
  ASSERT_FALSE(seenByBall.contacts.empty());
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.f, 1e-4f) << "from the ground towards the ball";
  EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.5f, 0.05f);
  // This is the receiver's own velocity minus the other's: -5 - 0 = -5 for the ball and 0 - (-5) =
  // 5 for the ground.
  EXPECT_NEAR(seenByBall.relativeVelocity.y, -5.f, 1e-3f) << "as it was when they met";
  const Collision2D& seenByGround = groundLog->collisions[0];
  EXPECT_EQ(seenByGround.collider, ball);
  EXPECT_EQ(seenByGround.rigidbody, ball->attachedRigidbody());
  ASSERT_FALSE(seenByGround.contacts.empty());
  EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.f, 1e-4f);
  EXPECT_NEAR(seenByGround.relativeVelocity.y, 5.f, 1e-3f);
}

struct LeaveCase {
  const char* name;
  std::function<void(Collider2D& ball)> leave;
  Names expected;  // right after the call
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeavingTheWorld : public Contact2D, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, RaisesExitAtOnceForCurrentContacts) {
  ZoneWithBallInside();
  GetParam().leave(*ball);
  EXPECT_EQ(journal, GetParam().expected);
  journal.clear();
  FixedSteps(3);
  // The streamed text is evaluated only on failure, when the journal is not empty, so front() has
  // a line to return.
  EXPECT_TRUE(journal.empty()) << journal.front();
}

// The exit reaches the ball's logger only if that logger is still live. Disabling or destroying
// the collider alone leaves it running, so both sides hear the exit; deactivating or destroying
// the whole object silences it, and the zone alone is told.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheWorld,
                         ::testing::Values(LeaveCase{"DisableCollider",
                                                     [](Collider2D& b) { b.SetEnabled(false); },
                                                     {"zone.TriggerExit(Ball)", "ball.TriggerExit(Zone)"}},
                                           LeaveCase{"DeactivateObject",
                                                     [](Collider2D& b) { b.gameObject().SetActive(false); },
                                                     {"zone.TriggerExit(Ball)"}},
                                           LeaveCase{"DestroyObjectNow",
                                                     [](Collider2D& b) { DestroyImmediate(&b.gameObject()); },
                                                     {"zone.TriggerExit(Ball)"}},
                                           LeaveCase{"DestroyColliderNow",
                                                     [](Collider2D& b) { DestroyImmediate(&b); },
                                                     {"zone.TriggerExit(Ball)", "ball.TriggerExit(Zone)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contact2D, DeferredDestroyRaisesExitWhenCarriedOut) {
  ZoneWithBallInside();
  Destroy(&ball->gameObject());
  // Destroy only queues the request, so the contact still stands here. The short world step below
  // carries it out and raises the exit.
  EXPECT_TRUE(journal.empty());
  world.Step(0.001f);
  EXPECT_EQ(journal, Names{"zone.TriggerExit(Ball)"});
}

TEST_F(Contact2D, ThrowingHandlerIsLoggedAndTheOthersStillHearIt) {
  zone = Make<BoxCollider2D>("Zone");
  zone->isTrigger = true;
  // The line is written before the throw, so "first" still appears in the journal, and the
  // exception text must reach the log exactly once.
  Log(*zone, "first")->onEnter = [](Collider2D&) { throw std::runtime_error("door jammed"); };
  Log(*zone, "second");
  ball = MakeMover<CircleCollider2D>("Ball", {0, 0}, {0, 0});
  Log(*ball, "ball");
  FixedSteps(1);
  EXPECT_EQ(Only("first"), Names{"first.TriggerEnter(Ball)"});
  EXPECT_EQ(Only("second"), Names{"second.TriggerEnter(Ball)"});
  EXPECT_EQ(Only("ball"), Names{"ball.TriggerEnter(Zone)"});
  const auto exceptions = world.log().Texts(LogType::Exception);
  ASSERT_EQ(exceptions, Names{"door jammed"});
}

TEST_F(Contact2D, HandlerDestroyingTheOtherEndsThatPairsCalls) {
  zone = Make<BoxCollider2D>("Zone");
  zone->isTrigger = true;
  // Destroys the ball in the middle of delivering the enter. The exit goes at once to both zone
  // loggers, even to "second", which had not yet heard the enter, and the ball's own logger is
  // gone before its turn.
  Log(*zone, "first")->onEnter = [](Collider2D& other) { DestroyImmediate(&other.gameObject()); };
  Log(*zone, "second");
  ball = MakeMover<CircleCollider2D>("Ball", {0, 0}, {0, 0});
  Log(*ball, "ball");
  FixedSteps(3);
  EXPECT_EQ(Only("first"), (Names{"first.TriggerEnter(Ball)", "first.TriggerExit(Ball)"}));
  EXPECT_EQ(Only("second"), Names{"second.TriggerExit(Ball)"}) << "the enter stopped with the ball";
  EXPECT_EQ(Only("ball"), Names{});
}

TEST_F(Contact2D, OnlyLiveBehavioursAreCalled) {
  zone = Make<BoxCollider2D>("Zone");
  zone->isTrigger = true;
  Log(*zone, "off")->SetEnabled(false);
  Log(*zone, "on");
  zone->gameObject().AddComponent<PlainHandler>()->journal = &journal;
  ball = MakeMover<CircleCollider2D>("Ball", {0, 0}, {0, 0});
  FixedSteps(1);
  // Compares the whole journal without a filter, so a line from the disabled logger or the plain
  // handler would fail the test.
  EXPECT_EQ(journal, Names{"on.TriggerEnter(Ball)"});
}

TEST_F(Contact2D, ReshapingWhileTouchingKeepsTheContact) {
  ZoneWithBallInside();
  // Both edits keep the overlap: the zone still reaches 0.75 from the centre and the ball 0.4. If
  // rebuilding the shapes dropped the contact, an exit and a new enter would appear in place of
  // the single stay.
  zone->size = {1.5f, 1.5f};
  ball->radius = 0.4f;
  FixedSteps(1);
  EXPECT_EQ(Only("zone"), Names{"zone.TriggerStay(Ball)"});
  EXPECT_EQ(Only("ball"), Names{"ball.TriggerStay(Zone)"});
}

}  // namespace
}  // namespace engine::testing
