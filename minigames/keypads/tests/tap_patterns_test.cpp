/*
 * Drives three tap puzzles through real raycasts and checks what they report through their events.
 * The fixtures build each picture from bare objects, wire listeners that count or record, and run
 * one frame before a test touches anything. Taps return only when the gesture has played out, so
 * the frames stepped after them measure the puzzle's own delays. Frame counts and step lengths are
 * therefore chosen around those delays and have to change with them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "minigames/keypads/alternate_clicks.h"
#include "minigames/keypads/hand_controller.h"
#include "minigames/keypads/simultaneous_pressing.h"
#include "minigames/keypads/tests/puzzle_world.h"

namespace {

// Three right spots and one wrong spot, each a polygon with a hidden mark child.
class KeypadAlternateClicks : public ::testing::Test {
 protected:
  // The spots stand at x -1.95, -0.65, 0.65 and 1.95. Each triangle is one unit wide, so
  // neighbours stay 0.3 apart and a tap at a spot's position meets only that spot. The mark has to
  // be the spot's first child, since Marked() looks it up by index.
  KeypadAlternateClicks() {
    game = world.CreateWith<AlternateClicks>("Picture");
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* spot = world.CreateObject("Spot" + std::to_string(i));
      spot->transform().SetPosition({(i - 1.5f) * 1.3f, 0.f, 0.f});
      spot->AddComponent<engine::PolygonCollider2D>()->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}};
      world.CreateObject("Mark", spot)->SetActive(false);
      (i < 3 ? game->TrueButtons : game->FailButtons).push_back(spot);
    }
    game->backBtn = world.CreateObject("Back");
    game->OnWin.AddListener([this] { ++wins; });
    world.Step();
  }
  // Indices 0 to 2 are the right spots; 3 is the only wrong one.
  engine::GameObject* Spot(int i) { return i < 3 ? game->TrueButtons[static_cast<std::size_t>(i)].get() : game->FailButtons[0].get(); }
  bool Marked(int i) { return Spot(i)->transform().GetChild(0)->gameObject().activeSelf(); }

  locks_test::PuzzleWorld world;
  AlternateClicks* game = nullptr;
  int wins = 0;
};

TEST_F(KeypadAlternateClicks, AWrongSpotClearsEveryMark) {
  world.Tap(Spot(0));
  world.Tap(Spot(1));
  EXPECT_TRUE(Marked(0));
  // A marked right spot stops taking taps until a wrong tap turns its collider on again.
  EXPECT_FALSE(Spot(0)->GetComponent<engine::PolygonCollider2D>()->enabled());
  world.Tap(Spot(3));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Marked(i)) << i;
  EXPECT_TRUE(Spot(0)->GetComponent<engine::PolygonCollider2D>()->enabled());
  world.Tap(Spot(2));
  // Three seconds, well past the one-second win delay, so a win that was merely late would show up
  // here.
  world.StepFrames(60, 0.05f);
  EXPECT_EQ(wins, 0) << "the win needs every right spot in one run";
}

TEST_F(KeypadAlternateClicks, EveryRightSpotWinsASecondLaterAndShutsThePicture) {
  // The order 2, 0, 1 shows that the right spots may be tapped in any order.
  for (int i : {2, 0, 1}) world.Tap(Spot(i));
  EXPECT_FALSE(game->backBtn->activeSelf());
  EXPECT_FALSE(Spot(3)->GetComponent<engine::PolygonCollider2D>()->enabled());
  // 18 frames of 0.05 s make 0.9 s and four more make 1.1 s, which brackets the one-second delay.
  // The margin leaves room for the short frames the last tap itself used.
  world.StepFrames(18, 0.05f);
  EXPECT_EQ(wins, 0);
  world.StepFrames(4, 0.05f);
  EXPECT_EQ(wins, 1);
  world.Tap(Spot(3));
  EXPECT_TRUE(Marked(0)) << "a disabled wrong spot takes no tap";
}

// Each press uses its own finger id, so a spot can be let go while the others stay held. The unit
// boxes stand two units apart, so no finger covers two spots.
TEST(KeypadSimultaneousPressing, FiresWheneverEverySpotIsHeld) {
  locks_test::PuzzleWorld world;
  auto* game = world.CreateWith<SimultaneousPressing>("Spots");
  const engine::Vector3 at[] = {{-2.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}};
  for (const auto& p : at) game->objectForClick.push_back(world.Key("Spot", p));
  int fired = 0;
  game->EventOnPressedAll.AddListener([&fired] { ++fired; });
  world.Step();
  auto& finger = world.finger();
  finger.Press(locks_test::PuzzleWorld::Screen(at[0]), 0);
  finger.Press(locks_test::PuzzleWorld::Screen(at[1]), 1);
  world.Settle();
  EXPECT_EQ(fired, 0);
  finger.Press(locks_test::PuzzleWorld::Screen(at[2]), 2);
  world.Settle();
  EXPECT_EQ(fired, 1);
  finger.Release(1);
  world.Settle();
  finger.Press(locks_test::PuzzleWorld::Screen(at[1]), 1);
  world.Settle();
  EXPECT_EQ(fired, 2) << "pressing a released spot again while the others are held";
  // With finger 0 lifted, pressing the middle spot again leaves one spot free, so the count stays
  // at 2.
  finger.Release(0);
  world.Settle();
  finger.Release(1);
  finger.Press(locks_test::PuzzleWorld::Screen(at[1]), 1);
  world.Settle();
  EXPECT_EQ(fired, 2);
}

// A wide tap area in front of two soldiers, a hand above it.
class KeypadHandController : public ::testing::Test {
 protected:
  // The area spans x -5 to 5 and y -2 to 2 at z -1, in front of the soldiers at z 0, so it
  // receives the taps. It stays inactive until its collider, hand and soldiers are set, so the
  // controller is first enabled with everything in place.
  KeypadHandController() {
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* s = world.Key("Soldier" + std::to_string(i + 1), {i == 0 ? -2.f : 2.f, 0.f, 0.f});
      soldiers[i] = s->AddComponent<ActionBehaviour>();
      // Records the soldier's number, 1 or 2, rather than the array index.
      soldiers[i]->action.AddListener([this, i] { struck.push_back(i + 1); });
    }
    engine::GameObject* area = world.CreateObject("Area");
    area->transform().SetPosition({0.f, 0.f, -1.f});
    area->SetActive(false);
    area->AddComponent<engine::BoxCollider2D>()->size = {10.f, 4.f};
    hand = area->AddComponent<HandController>();
    hand->handAnimTransform = &world.CreateObject("Hand")->transform();
    hand->handAnimTransform->SetPosition({0.f, 3.f, 0.f});
    hand->hurtBehaviour_soldier1 = soldiers[0];
    hand->hurtBehaviour_soldier2 = soldiers[1];
    hand->onAllSoldiersDefeted.AddListener([this] { ++defeated; });
    area->SetActive(true);
    world.Step();
  }
  // A tap, the flight out, the strike's impact and end marks, the flight home.
  void Strike(engine::Vector3 at) {
    world.TapAt(at);
    EXPECT_FALSE(hand->_collider->enabled()) << "the area is off during the strike";
    // 30 frames of 0.02 s give the flight 0.6 s. The hand moves only in x: it ends above the
    // tapped point, still at its own height of 3.
    world.StepFrames(30, 0.02f);
    EXPECT_NEAR(hand->handAnimTransform->position().x, at.x, 1e-4f);
    EXPECT_NEAR(hand->handAnimTransform->position().y, 3.f, 1e-4f);
    // No clip plays in this fixture, so the test itself makes the two calls that the animation
    // events make in the clip test below.
    hand->OnHit();
    hand->OnHitEnd();
    world.StepFrames(30, 0.02f);
    EXPECT_NEAR(hand->handAnimTransform->position().x, 0.f, 1e-4f);
  }

  locks_test::PuzzleWorld world;
  ActionBehaviour* soldiers[2] = {};
  HandController* hand = nullptr;
  std::vector<int> struck;
  int defeated = 0;
};

TEST_F(KeypadHandController, StrikesTheSoldierUnderTheTapAndCountsHits) {
  Strike({0.f, 0.f, 0.f});
  EXPECT_THAT(struck, ::testing::IsEmpty()) << "a miss still strikes but counts nothing";
  EXPECT_EQ(hand->soldiersCount, 2);
  Strike({2.2f, 0.1f, 0.f});
  Strike({2.f, -0.2f, 0.f});
  EXPECT_THAT(struck, ::testing::ElementsAre(2, 2)) << "hits are counted, not soldiers";
  EXPECT_EQ(defeated, 1);
}

TEST_F(KeypadHandController, AHiddenSoldierCannotBeStruck) {
  soldiers[0]->gameObject().SetActive(false);
  Strike({-2.f, 0.f, 0.f});
  // One more impact after the strike has ended must not count either.
  hand->OnHit();
  EXPECT_THAT(struck, ::testing::IsEmpty());
}

TEST_F(KeypadHandController, TheStrikeClipsMarksStrikeAndBringTheHandHome) {
  engine::GameObject& area = hand->gameObject();
  // Switched off while the clip and player are added, so they are enabled together, already wired.
  area.SetActive(false);
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->SetIdentity("strike", "");
  clip->SetLength(1.f);
  // The events name the controller's methods as text, so renaming either method means changing the
  // string too.
  for (auto [time, call] : {std::pair{0.6f, "OnHit"}, std::pair{0.8f, "OnHitEnd"}}) {
    engine::AnimationEvent e;
    e.time = time;
    e.function = call;
    e.requireReceiver = true;
    clip->AddEvent(e);
  }
  auto* animation = area.AddComponent<engine::Animation>();
  animation->clip = clip;
  animation->playAutomatically = false;
  hand->playHurtAnim = area.AddComponent<PlayAnim>();
  area.SetActive(true);
  world.Step();
  world.TapAt({-2.f, 0.2f, 0.f});
  // 25 frames make 0.5 s, short of the impact at 0.6 s; ten more reach 0.7 s, past it. The last 40
  // cover the end mark at 0.8 s and the flight home.
  world.StepFrames(25, 0.02f);
  EXPECT_THAT(struck, ::testing::IsEmpty());
  world.StepFrames(10, 0.02f);
  EXPECT_THAT(struck, ::testing::ElementsAre(1));
  world.StepFrames(40, 0.02f);
  EXPECT_TRUE(hand->_collider->enabled());
  EXPECT_NEAR(hand->handAnimTransform->position().x, 0.f, 1e-4f);
}

}  // namespace
