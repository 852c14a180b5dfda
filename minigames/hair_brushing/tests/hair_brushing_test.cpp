/*
 * Tests the brushing game at two levels. Some tests call the handlers or set the grabbed flag
 * directly, to pin down the stage rules and the bone movement with known numbers; others move the
 * brush or press it with the simulated finger and let physics and events do the rest. The fixture
 * builds the objects in code and steps the world once, so that the rest pose and the brush's start
 * position are recorded before a test begins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/hair_brushing/hair_mini_game.h"

namespace {

// Three stages of hair with one curl each (at x = -1, 0, 1; y = 2), a brush resting at (0, -3)
// that carries the catching "point", and the two zones at x = +-4.
class HairBrushingTest : public games_test::GamesTest {
 protected:
  HairBrushingTest() {
    manager = world.CreateWith<HairMiniGameManager>("Hair");
    for (int stage = 0; stage < 3; ++stage) {
      manager->Hairs.push_back(world.CreateObject("Hair" + std::to_string(stage)));
      manager->HairsDecors.push_back(world.CreateObject("Styled" + std::to_string(stage)));
      manager->HairsDecors.back()->SetActive(false);
      // Stage 0 alone starts with its hair showing, as the brush shows the next stage's hair when
      // it finishes one.
      if (stage > 0) manager->Hairs.back()->SetActive(false);
    }
    engine::GameObject* o = world.CreateObject("Brush");
    o->transform().SetPosition({0.f, -3.f, 0.f});
    // The body lets the trigger contacts be reported, and without gravity the brush stays where a
    // test puts it.
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.f;
    brush = o->AddComponent<HairMiniGameHairbrush>();
    brush->manager = manager;
    brush->colliderToGrab = o->AddComponent<engine::PolygonCollider2D>();
    brush->colliderToGrab->isTrigger = true;
    // A child of the brush, so it travels along. The curls' catchers look for exactly this name.
    engine::GameObject* point = world.CreateObject("point", o);
    auto* tip = point->AddComponent<engine::CircleCollider2D>();
    tip->radius = 0.1f;
    tip->isTrigger = true;
    right = Zone("RightZoneForHairs", 4.f);
    left = Zone("LeftZoneForHairs", -4.f);
    // The curls come after the brush because Curl() takes the address of its transform.
    manager->HairsLevel0 = {Curl(-1.f)};
    manager->HairsLevel1 = {Curl(0.f)};
    manager->HairsLevel2 = {Curl(1.f)};
    // Runs the Start methods: the brush stores (0, -3) as its start position, and the curls store
    // their rest rotations and add their catchers. The brush is clear of the curls and the zones
    // here, so nothing is caught yet.
    world.Step(0.02f);
  }

  // A tall trigger strip: at x = 4 it spans 3.5 to 4.5 across and -5 to 5 up, so a brush dragged
  // level with the curls at y = 2 still meets it.
  engine::Collider2D* Zone(const std::string& name, float x) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition({x, 0.f, 0.f});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = {1.f, 10.f};
    box->isTrigger = true;
    return box;
  }
  // Stands as a root object, not under its stage's hair, so it stays active and can still spring
  // back after that hair is switched off.
  HairMiniGameCurl* Curl(float x) {
    engine::GameObject* o = world.CreateObject("Curl");
    o->transform().SetPosition({x, 2.f, 0.f});
    auto* curl = o->AddComponent<HairMiniGameCurl>();
    curl->boneForMove = &world.CreateObject("Bone1", o)->transform();
    curl->boneForMove2 = &world.CreateObject("Bone2", o)->transform();
    curl->boneForMove3 = &world.CreateObject("Bone3", o)->transform();
    curl->hairBrush = &brush->transform();
    curl->speed1 = curl->speed2 = curl->speed3 = 2.f;
    curl->speed = 0.5f;
    engine::GameObject* area = world.CreateObject("Area", o);
    auto* trigger = area->AddComponent<engine::CircleCollider2D>();
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    curl->myCollider = area;
    return curl;
  }
  // Calls OnDrag directly, past the event system, then steps two frames so that physics can report
  // the contacts at the new place.
  void Drag(engine::Vector3 to) {
    engine::PointerEventData data = At(to, &brush->gameObject());
    brush->OnDrag(data);
    world.StepFrames(2, 0.02f);
  }

  HairMiniGameManager* manager = nullptr;
  HairMiniGameHairbrush* brush = nullptr;
  engine::Collider2D* right = nullptr;
  engine::Collider2D* left = nullptr;
};

TEST_F(HairBrushingTest, OnlyTheStagesZoneWithEveryCurlCaughtFinishesTheStage) {
  struct Case {
    int stage;
    bool rightZone;
    bool caught;
    bool finishes;
  };
  // For each stage: the right zone with the curl caught, the right zone with it loose, and the
  // wrong zone with it caught; stage 1 has left and right exchanged. Only the first row of each
  // stage finishes it.
  const Case cases[] = {
      {0, true, true, true},   {0, true, false, false},  {0, false, true, false},
      {1, false, true, true},  {1, false, false, false}, {1, true, true, false},
      {2, true, true, true},   {2, true, false, false},  {2, false, true, false},
  };
  const std::vector<engine::Ref<HairMiniGameCurl>>* curls[] = {&manager->HairsLevel0, &manager->HairsLevel1,
                                                               &manager->HairsLevel2};
  for (const Case& c : cases) {
    manager->curLevel = c.stage;
    // Needed because a finished stage 2 switches the brush off.
    brush->gameObject().SetActive(true);
    for (int s = 0; s < 3; ++s) {
      manager->Hairs[s]->SetActive(s == c.stage);
      manager->HairsDecors[s]->SetActive(false);
    }
    (*curls[c.stage])[0]->grabbed = c.caught;
    // Called by hand with no frames stepped, so the outcome rests on the level, the zone's name
    // and the flag set above.
    brush->OnTriggerEnter2D(c.rightZone ? *right : *left);
    const std::string what = "stage " + std::to_string(c.stage) + (c.rightZone ? " right" : " left") +
                             (c.caught ? " caught" : " loose");
    EXPECT_EQ(manager->HairsDecors[c.stage]->activeSelf(), c.finishes) << what;
    EXPECT_EQ(manager->Hairs[c.stage]->activeSelf(), !c.finishes) << what;
    // Stage 2 has no next hair to show; it is finished when the brush goes off.
    if (c.stage < 2) {
      EXPECT_EQ(manager->curLevel, c.finishes ? c.stage + 1 : c.stage) << what;
      EXPECT_EQ(manager->Hairs[c.stage + 1]->activeSelf(), c.finishes) << what;
    } else {
      EXPECT_EQ(brush->gameObject().activeSelf(), !c.finishes) << what;
    }
  }
}

// With the list empty there is no loose curl to hold the stage back, so the check passes.
TEST_F(HairBrushingTest, AStageWithoutCurlsFinishesAtTheFirstEntryOfItsZone) {
  manager->HairsLevel0.clear();
  brush->OnTriggerEnter2D(*right);
  EXPECT_EQ(manager->curLevel, 1);
}

TEST_F(HairBrushingTest, TheBrushCatchesACurlThroughThePointAndCarriesItIntoTheZone) {
  engine::PointerEventData press = At({0.f, -3.f, 0.f}, &brush->gameObject());
  brush->OnPointerDown(press);
  EXPECT_TRUE(brush->colliderToGrab->enabled());
  // Puts the point on the first curl's centre, well within its trigger of radius 0.5.
  Drag({-1.f, 2.f, 0.f});
  EXPECT_TRUE(manager->HairsLevel0[0]->grabbed);
  // One jump both leaves the curl and enters the zone. Level 1 is reached only if the zone entry
  // is handled while the curl still counts as caught; the exit then clears the flag and starts the
  // spring-back.
  Drag({4.f, 2.f, 0.f});
  EXPECT_EQ(manager->curLevel, 1);
  EXPECT_FALSE(manager->Hairs[0]->activeSelf());
  EXPECT_TRUE(manager->HairsDecors[0]->activeSelf());
  EXPECT_TRUE(manager->Hairs[1]->activeSelf());
  EXPECT_FALSE(manager->HairsLevel0[0]->grabbed) << "the point left the curl";
  EXPECT_FALSE(manager->HairsLevel0[0]->myCollider->activeSelf()) << "springing back";

  brush->OnEndDrag(press);
  EXPECT_EQ(brush->transform().position(), (engine::Vector3{0.f, -3.f, 0.f}));
  EXPECT_FALSE(brush->colliderToGrab->enabled());
}

// The finger does not move between press and release, so letting go is left to OnPointerUp,
// without the drag's end.
TEST_F(HairBrushingTest, AFingerTapOnTheBrushLeavesItsGrabColliderOff) {
  sim().Press(ScreenOf({0.f, -3.f, 0.f}));
  world.StepFrames(3, 0.02f);
  ASSERT_TRUE(brush->colliderToGrab->enabled()) << "the press reached the brush";
  sim().Release();
  PlayOut();
  world.StepFrames(3, 0.02f);
  EXPECT_FALSE(brush->colliderToGrab->enabled());
  EXPECT_EQ(brush->transform().position(), (engine::Vector3{0.f, -3.f, 0.f}));
}

TEST_F(HairBrushingTest, ACaughtCurlsBonesTurnTowardsTheBrushAtTheirSpeed) {
  HairMiniGameCurl& curl = *manager->HairsLevel0[0];
  // Set by hand with the point 2 units away from the curl, so no exit contact comes to clear it.
  curl.grabbed = true;
  brush->transform().SetPosition({-1.f, 0.f, 0.f});
  world.Step(0.02f);
  const engine::Vector3 r = curl.boneForMove->right();
  // The bone at (-1, 2) sees the brush at (0, -2) from itself. From (1, 0) to there is (-1, -2),
  // of length sqrt(5), and a step of 0.04 along it changes x by -0.04 / sqrt(5) and y by -0.08 /
  // sqrt(5). The bone keeps the direction alone, hence the normalized comparison.
  const engine::Vector3 moved{1.f - 0.04f / std::sqrt(5.f), -0.08f / std::sqrt(5.f), 0.f};
  EXPECT_NEAR(r.x, moved.normalized().x, 1e-4f) << "moved 2 x 0.02 towards (0, -2)";
  EXPECT_LT(r.y, 0.f);
  world.StepFrames(100, 0.02f);
  EXPECT_NEAR(curl.boneForMove->right().y, -1.f, 1e-3f) << "pointing down at the brush";
}

TEST_F(HairBrushingTest, ALostCurlSpringsBackWhileItCannotBeCaught) {
  HairMiniGameCurl& curl = *manager->HairsLevel0[0];
  curl.boneForMove->SetEulerAngles({0.f, 0.f, 60.f});
  curl.boneForMove2->SetEulerAngles({0.f, 0.f, -30.f});
  curl.goToStart();
  // Already off with no frame stepped, as the routine runs up to its first wait within the call.
  EXPECT_FALSE(curl.myCollider->activeSelf());
  // Ten frames are 0.2 s of the 0.5 s return, so the bone is still on its way; twenty more make
  // 0.6 s, past the end.
  world.StepFrames(10, 0.02f);
  EXPECT_GT(curl.boneForMove->eulerAngles().z, 0.5f);
  world.StepFrames(20, 0.02f);
  EXPECT_EQ(curl.boneForMove->rotation(), engine::Quaternion::identity());
  EXPECT_EQ(curl.boneForMove2->rotation(), engine::Quaternion::identity());
  EXPECT_TRUE(curl.myCollider->activeSelf());
}

TEST_F(HairBrushingTest, ACurlEnabledAwayFromAnIdentityRestPoseSpringsBack) {
  HairMiniGameCurl& curl = *manager->HairsLevel1[0];
  // Stands in for a curl whose first bone rests at 45 degrees. Start does not run again on
  // re-enabling, so the value holds and the bone turns from identity to it.
  curl.startPos = engine::Quaternion::Euler(0.f, 0.f, 45.f);
  curl.gameObject().SetActive(false);
  curl.gameObject().SetActive(true);
  world.StepFrames(30, 0.02f);
  EXPECT_EQ(curl.boneForMove->rotation(), curl.startPos);

  HairMiniGameCurl& resting = *manager->HairsLevel2[0];
  resting.gameObject().SetActive(false);
  resting.gameObject().SetActive(true);
  // A spring-back would have switched the collider off at once, so finding it active shows that
  // none began.
  EXPECT_TRUE(resting.myCollider->activeSelf()) << "an identity rest pose does not spring";
}

}  // namespace
