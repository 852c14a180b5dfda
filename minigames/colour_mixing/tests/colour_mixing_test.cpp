/*
 * Plays the colour-mixing puzzle in a test world and checks it through the vessels' fields, the
 * log, the preference store and the sounds played. The first fixture builds a manager with 17
 * colours and six vessels, and its tests pour straight through AddColor. The derived fixture adds
 * a bottle that is moved by pointer events, so its tests follow a pour from the release over
 * parking and the way home to the save. The tests step the world themselves, so fills, the
 * overflow and the win are timed by frame counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/physics2d/box_collider2d.h"
#include "minigames/colour_mixing/bottle_drag.h"
#include "minigames/colour_mixing/colors_manager.h"
#include "minigames/colour_mixing/hole_liquid.h"
#include "minigames/games_shared/tests/games_fixture.h"

namespace {

using ::testing::ElementsAre;

// Six vessels "posForLiquidA".."F" along x with four layers "L0".."L3" and highlights
// "B0".."B3" each; palette entry i has red i / 16, so a colour names its palette index.
class ColourMixingTest : public games_test::GamesTest {
 protected:
  ColourMixingTest() {
    manager = world.CreateWith<ColorsManager>("Flush");
    for (int i = 0; i < 17; ++i) manager->colors.push_back(Palette(i));
    blocker = world.CreateObject("Blocker");
    blocker->SetActive(false);
    manager->Blocker = blocker;
    manager->EventWin.AddListener([this] { ++wins; });
    for (int v = 0; v < 6; ++v) manager->holes.push_back(Vessel(v));
    // Start loads a vessel from the store in this step. Without it the load would come after a
    // test's first pours and could replace them.
    world.Step();
  }

  static engine::Color Palette(int i) { return {static_cast<float>(i) / 16.f, 0.5f, 0.f, 1.f}; }
  // Adding 0.5 rounds to the nearest index before the cast cuts the fraction off: palette 9 has
  // red 0.5625, which gives 9.5 and then 9.
  static int PaletteOf(engine::Color c) { return static_cast<int>(c.r * 16.f + 0.5f); }

  HoleLiquid* Vessel(int v, std::vector<int> sceneSlots = {4, 4, 4, 4}) {
    engine::GameObject* o = world.CreateObject(std::string("posForLiquid") + static_cast<char>('A' + v));
    // Vessels A to F stand at x -5, -3, -1, 1, 3 and 5, all at y -2. With colliders one unit wide
    // there is a gap of one unit between neighbours.
    o->transform().SetPosition({-5.f + 2.f * static_cast<float>(v), -2.f, 0.f});
    auto* hole = o->AddComponent<HoleLiquid>();
    o->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    hole->manager = manager;
    hole->delay = 0.5f;
    hole->colors = std::move(sceneSlots);
    for (int k = 0; k < 4; ++k) {
      hole->Liquid.push_back(world.CreateWith<engine::SpriteRenderer>("L" + std::to_string(k), o));
      hole->Blicks.push_back(world.CreateWith<engine::SpriteRenderer>("B" + std::to_string(k), o));
    }
    return hole;
  }
  HoleLiquid& Hole(int v) { return *manager->holes[static_cast<std::size_t>(v)]; }
  void Pour(int v, const std::vector<int>& codes) {
    for (int code : codes) Hole(v).AddColor(code);
  }
  // Pours that make every vessel right.
  void SolveAll() {
    // Each line ends on the key whose table row names that vessel. Here the slots go from 1444
    // over 1144 to 0114, whose row gives vessel 0. The vessels must be empty beforehand, as pours
    // add to what is there.
    Pour(0, {1, 1, 0});
    Pour(1, {1, 2, 2, 1});
    Pour(2, {0, 2, 0, 2});
    Pour(3, {2, 1, 2});
    Pour(4, {2, 1, 0});
    Pour(5, {2, 0, 0});
  }

  ColorsManager* manager = nullptr;
  engine::GameObject* blocker = nullptr;
  int wins = 0;
};

TEST_F(ColourMixingTest, PoursMixByTheSortedSlotCodes) {
  struct Case {
    int vessel;
    std::vector<int> pours;
    const char* key;
    int palette;
    bool right;
  };
  // The second case passes through 0114, which is right for vessel 0, and must lose that again
  // with the fourth pour. Mix 1122 appears twice because its colour is the same in both vessels
  // but only vessel 1 is right with it.
  const Case cases[] = {
      {0, {1, 1, 0}, "0114", 2, true},      {0, {1, 1, 0, 0}, "0011", 0, false},
      {0, {1, 2, 1, 2}, "1122", 6, false},  {1, {2, 1, 2, 1}, "1122", 6, true},
      {1, {1, 2, 1}, "1124", 8, true},      {2, {2, 0, 2, 0}, "0022", 3, true},
      {3, {2, 1, 2}, "1224", 7, true},      {3, {2, 1}, "1244", 14, false},
      {4, {2, 1, 0}, "0124", 9, true},      {5, {2, 0, 0}, "0024", 4, true},
      {5, {0, 0, 0, 1}, "0001", 16, false}, {5, {2}, "2444", 12, false},
      {4, {1, 1, 1, 1}, "1111", 11, false}, {4, {0, 1, 2, 0}, "0012", 16, false},
  };
  for (const Case& c : cases) {
    HoleLiquid& hole = Hole(c.vessel);
    hole.ResetMe();
    world.log().Clear();
    Pour(c.vessel, c.pours);
    // Each pour logs its key, so the last text belongs to the finished mix. For pours 1, 2, 1 the
    // keys are 1444, 1244 and 1124.
    EXPECT_EQ(world.log().Texts().back(), c.key) << c.key;
    EXPECT_EQ(PaletteOf(hole.newColor), c.palette) << c.key;
    EXPECT_EQ(hole.trueColor, c.right) << c.key << " in vessel " << c.vessel;
  }
}

TEST_F(ColourMixingTest, APourFillsTheNextLayerTowardsTheMixOverTheDelay) {
  HoleLiquid& hole = Hole(0);
  // Black and fully transparent at first, so that a move towards white shows as red above 0.
  hole.Blicks[0]->color = {0.f, 0.f, 0.f, 0.f};
  Pour(0, {2});
  EXPECT_EQ(hole.level, 1);
  // The first pour gives all four layers the colour of mix 2444, palette 12, at alpha 0. They are
  // coloured but invisible until their own fill fades them in.
  for (const auto& layer : hole.Liquid) EXPECT_EQ(layer->color, (engine::Color{Palette(12).r, 0.5f, 0.f, 0.f}));
  EXPECT_EQ(hole.Liquid[0]->transform().localScale(), engine::Vector3::zero());
  // 40 frames of 1/60 s are about 0.67 s, more than the fill's 0.5 s, so the scale read next is
  // the final one and 20 further frames must not change it.
  world.StepFrames(40, 1.f / 60.f);
  const engine::Vector3 grown = hole.Liquid[0]->transform().localScale();
  EXPECT_GT(grown.x, 0.f);
  EXPECT_LE(grown.x, 1.f);
  EXPECT_GT(hole.Liquid[0]->color.a, 0.f) << "the layer fades in towards the mix";
  EXPECT_GT(hole.Blicks[0]->color.r, 0.f) << "the highlight goes towards half-way to white";
  world.StepFrames(20, 1.f / 60.f);
  EXPECT_EQ(hole.Liquid[0]->transform().localScale(), grown) << "the fill ends with its delay";
  EXPECT_EQ(hole.Liquid[1]->transform().localScale(), engine::Vector3::zero()) << "unsaved layers start empty";
}

TEST_F(ColourMixingTest, AFifthPourOverflowsAndEmptiesUnsavedAfterOneAndAHalfSeconds) {
  Hole(0).failSound = Clip("fail");
  // These four pours fill the vessel and the save stores level 4, which lets the end of the test
  // tell the stored state from the emptied one.
  Pour(0, {0, 0, 1, 1});
  Hole(0).Save();
  Pour(0, {2});
  EXPECT_THAT(Played(), ElementsAre(Hole(0).failSound));
  EXPECT_EQ(Hole(0).level, 4);
  // 70 frames of 0.02 s make 1.4 s, just before the emptying at 1.5 s, and the next 10 reach 1.6
  // s, just after it.
  world.StepFrames(70, 0.02f);
  EXPECT_EQ(Hole(0).level, 4);
  world.StepFrames(10, 0.02f);
  EXPECT_EQ(Hole(0).level, 0);
  EXPECT_THAT(Hole(0).colors, ElementsAre(4, 4, 4, 4));
  EXPECT_EQ(Hole(0).Liquid[3]->color, engine::Color::clear());
  EXPECT_EQ(engine::Prefs::GetInt("HoleLevelposForLiquidA"), 4) << "the emptying is not saved";
  manager->SaveAll();
  EXPECT_EQ(engine::Prefs::GetInt("HoleLevelposForLiquidA"), 0);
}

TEST_F(ColourMixingTest, AFlushJudgesTheContentThenEmptiesEveryVessel) {
  // The wrong round comes first, while the blocker is still inactive and wins is 0, so that either
  // one changing would show. ResetGame leaves the vessels empty for the second round's pours.
  for (bool allRight : {false, true}) {
    SolveAll();
    // Vessel 3 goes from 1224 to 0122, which has no row, so a single wrong vessel has to be enough
    // to prevent the win.
    if (!allRight) Pour(3, {0});
    manager->SmokeAll();
    manager->ResetGame();
    for (int v = 0; v < 6; ++v) {
      EXPECT_EQ(Hole(v).level, 0);
      EXPECT_EQ(engine::Prefs::GetInt("HoleLevel" + Hole(v).gameObject().name(), -1), 0) << "saved empty";
    }
    EXPECT_EQ(blocker->activeSelf(), allRight);
    // The win is expected between 1.9 s and 2.1 s after the flush, although the vessels are
    // already empty and saved by then. The verdict must therefore come from the content they had
    // before.
    world.StepFrames(95, 0.02f);
    EXPECT_EQ(wins, 0);
    world.StepFrames(10, 0.02f);
    EXPECT_EQ(wins, allRight ? 1 : 0);
  }
}

TEST_F(ColourMixingTest, SmokeRisesOnlyFromFilledVesselsInTheirColour) {
  std::vector<engine::ParticleSystem*> smoke;
  for (int v = 0; v < 2; ++v) {
    smoke.push_back(world.CreateWith<engine::ParticleSystem>("Smoke", &Hole(v).gameObject()));
    // Kept from playing by itself, so that isPlaying can become true only through SmokeAll.
    smoke.back()->playOnAwake = false;
    smoke.back()->Stop();
    Hole(v).myParticle = smoke.back();
  }
  Pour(1, {0});
  manager->SmokeAll();
  EXPECT_FALSE(smoke[0]->isPlaying());
  EXPECT_TRUE(smoke[1]->isPlaying());
  EXPECT_EQ(smoke[1]->startColor, Palette(10));
}

TEST_F(ColourMixingTest, AVesselComesBackFromTheStoreWithItsTopLayerColour) {
  Pour(2, {0, 2});
  // A scale set by hand, with different x and y, that a fill would not be expected to produce.
  // Finding it in the restarted vessel shows that it came from the store. With level 2 the top
  // layer is Liquid[1].
  Hole(2).Liquid[1]->transform().SetLocalScale({0.5f, 0.25f, 1.f});
  Hole(2).Save();
  // The same object name means the same store keys. The scene slots 1, 1, 1, 1 differ from the
  // stored 0, 2, 4, 4, so the check below shows that the store wins over the scene.
  HoleLiquid* restarted = Vessel(2, {1, 1, 1, 1});
  world.Step();
  EXPECT_EQ(restarted->level, 2);
  EXPECT_EQ(PaletteOf(restarted->newColor), 15);
  EXPECT_THAT(restarted->colors, ElementsAre(0, 2, 4, 4));
  EXPECT_EQ(restarted->Liquid[1]->transform().localScale(), (engine::Vector3{0.5f, 0.25f, 1.f}));
  EXPECT_EQ(restarted->Liquid[1]->color, Hole(2).newColor);
  EXPECT_EQ(restarted->Blicks[1]->color, (engine::Color{1.f, 1.f, 1.f, 0.5f}));
  EXPECT_EQ(restarted->Liquid[0]->color, engine::Color::white()) << "lower layers' colours are not stored";

  HoleLiquid* fresh = Vessel(4, {0, 4, 4, 4});
  // The name is changed before the first step because Start builds its keys from it. With nothing
  // stored under the new name, the scene's slots stay as they are.
  fresh->gameObject().SetName("NeverSaved");
  world.Step();
  EXPECT_EQ(fresh->level, 0);
  EXPECT_EQ(fresh->Liquid[0]->transform().localScale(), engine::Vector3::zero());
  EXPECT_THAT(fresh->colors, ElementsAre(0, 4, 4, 4));
}

TEST_F(ColourMixingTest, AStoredLevelOutsideTheVesselIsAnErrorAndItStartsEmpty) {
  // The key is HoleLevel plus the object's name, so the vessel renamed to Broken below finds a
  // level of 9 when it starts.
  engine::Prefs::SetInt("HoleLevelBroken", 9);
  HoleLiquid* hole = Vessel(0);
  hole->gameObject().SetName("Broken");
  world.Step();
  EXPECT_EQ(hole->level, 0);
  ASSERT_EQ(world.log().Errors().size(), 1u);
  EXPECT_THAT(world.log().Errors().front(), ::testing::HasSubstr("outside 0..4"));
}

class ColourMixingBottleTest : public ColourMixingTest {
 protected:
  ColourMixingBottleTest() {
    engine::GameObject* o = world.CreateObject("Bottle");
    o->transform().SetPosition({0.f, 3.f, 0.f});
    o->AddComponent<engine::BoxCollider2D>()->size = {1.f, 2.f};
    bottle = o->AddComponent<BottleDrag>();
    picture = &world.CreateObject("Picture", o)->transform();
    picture->SetLocalPosition({0.f, 0.5f, 0.f});
    bottle->OnStateSprite = picture->gameObject().AddComponent<engine::SpriteRenderer>();
    touch = world.CreateObject("Touch", o);
    touch->SetActive(false);
    bottle->OnTouchSprites = touch;
    // The cast runs from 0.5 to 1.5 below the bottle. Held at (-3, -0.5) it covers y -1 to -2 and
    // meets vessel B, whose collider spans y -2.5 to -1.5.
    bottle->StartCast = &world.CreateObject("CastFrom", o)->transform();
    bottle->StartCast->SetLocalPosition({0.f, -0.5f, 0.f});
    bottle->EndCast = &world.CreateObject("CastTo", o)->transform();
    bottle->EndCast->SetLocalPosition({0.f, -1.5f, 0.f});
    bottle->manager = manager;
    bottle->Blocker = blocker;
    bottle->colorCode = 1;
    bottle->sndLiquid = {Clip("glug")};
    world.Step();
  }
  // The bottle goes exactly to the given point, without keeping the offset at which it was
  // grabbed, so tests can work out from it what the cast will meet.
  void Hold(engine::Vector3 at) {
    engine::PointerEventData data = At(at, &bottle->gameObject());
    bottle->OnPointerDown(data);
    bottle->OnDrag(data);
  }

  BottleDrag* bottle = nullptr;
  engine::Transform* picture = nullptr;
  engine::GameObject* touch = nullptr;
};

TEST_F(ColourMixingBottleTest, ReleasedOverAVesselItParksPoursOnceAndGoesHomeWhenTold) {
  Hold({-3.f, -0.5f, 0.f});
  EXPECT_FALSE(bottle->OnStateSprite->enabled());
  EXPECT_TRUE(touch->activeSelf());
  EXPECT_TRUE(blocker->activeSelf());
  world.log().Clear();
  engine::PointerEventData up;
  bottle->OnPointerUp(up);
  // The first two texts are the names of the bottle and of the vessel without their last letter,
  // then come the vessel's full name and the key after one pour of code 1.
  EXPECT_THAT(world.log().Texts(), ElementsAre("Bottl", "posForLiquid", "posForLiquidB", "1444"));
  EXPECT_EQ(bottle->transform().position(), Hole(1).transform().position());
  EXPECT_EQ(picture->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(Hole(1).level, 1);
  EXPECT_THAT(Played(), ElementsAre(bottle->sndLiquid.front()));
  world.StepFrames(30);
  EXPECT_EQ(bottle->transform().position(), Hole(1).transform().position()) << "parked until StandBottle";
  // The pour alone stores nothing. The save comes once the bottle is home, as checked at the end.
  EXPECT_FALSE(engine::Prefs::HasKey("HoleLevelposForLiquidB"));

  bottle->StandBottle();
  world.StepFrames(60);
  EXPECT_EQ(bottle->transform().position(), (engine::Vector3{0.f, 3.f, 0.f}));
  EXPECT_EQ(picture->localPosition(), (engine::Vector3{0.f, 0.5f, 0.f}));
  EXPECT_TRUE(bottle->OnStateSprite->enabled());
  EXPECT_FALSE(touch->activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("HoleLevelposForLiquidB"), 1) << "home again, every vessel is saved";
}

TEST_F(ColourMixingBottleTest, ReleasedAwayFromTheVesselsItGoesHomeAtOnceWithoutPouring) {
  // At x 6 the cast passes beside vessel F, whose collider ends at x 5.5.
  Hold({6.f, 2.f, 0.f});
  engine::PointerEventData up;
  bottle->OnPointerUp(up);
  world.StepFrames(60);
  EXPECT_EQ(bottle->transform().position(), (engine::Vector3{0.f, 3.f, 0.f}));
  for (int v = 0; v < 6; ++v) EXPECT_EQ(Hole(v).level, 0);
  EXPECT_TRUE(engine::Prefs::HasKey("HoleLevelposForLiquidA"));
}

TEST_F(ColourMixingBottleTest, ReleasedOverAnUnnamedColliderOrATargetWithoutAVesselNothingIsPoured) {
  struct Case {
    const char* name;
    bool error;
  };
  // Both colliders span y 0.5 to 1.5 at x 6, right where the cast of a bottle held at (6, 2) runs.
  // The unnamed one is ignored without an error, while a name like a vessel's that no vessel has
  // is reported.
  for (const Case c : {Case{"", false}, Case{"posForLiquidZ", true}}) {
    engine::GameObject* o = world.CreateObject(c.name);
    o->transform().SetPosition({6.f, 1.f, 0.f});
    o->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    world.Step();
    world.log().Clear();
    Hold({6.f, 2.f, 0.f});
    engine::PointerEventData up;
    bottle->OnPointerUp(up);
    world.StepFrames(60);
    EXPECT_EQ(world.log().Errors().size(), c.error ? 1u : 0u) << "'" << c.name << "'";
    if (c.error) {
      EXPECT_THAT(world.log().Errors().front(), ::testing::HasSubstr("posForLiquidZ"));
    }
    for (int v = 0; v < 6; ++v) EXPECT_EQ(Hole(v).level, 0) << "'" << c.name << "'";
    if (!c.error) {
      EXPECT_EQ(bottle->transform().position(), (engine::Vector3{0.f, 3.f, 0.f})) << "home again";
    }
    // Removed at once so that the next case's collider at the same place is the only one there,
    // and the bottle is sent home for its next hold.
    engine::DestroyImmediate(o);
    bottle->StandBottle();
    world.StepFrames(60);
  }
}

TEST_F(ColourMixingBottleTest, DraggedOverTheInterfaceItStaysWhereItWas) {
  UiImage({0.f, 0.f}, {100.f, 200.f});
  Hold({2.f, 1.f, 0.f});
  // At x -2 the pointer is over the image, so the drag must not move the bottle. At x 3 it is
  // clear of it and the same hold carries on.
  engine::PointerEventData over = At({-2.f, 1.f, 0.f}, &bottle->gameObject());
  bottle->OnDrag(over);
  EXPECT_EQ(bottle->transform().position(), (engine::Vector3{2.f, 1.f, 0.f}));
  engine::PointerEventData beside = At({3.f, 1.f, 0.f}, &bottle->gameObject());
  bottle->OnDrag(beside);
  EXPECT_EQ(bottle->transform().position(), (engine::Vector3{3.f, 1.f, 0.f}));
}

}  // namespace

namespace {

TEST_F(ColourMixingBottleTest, AFingerCarriesTheBottleOverAVesselAndPoursThere) {
  // Goes through simulated input instead of calling the handlers directly as Hold does, so the
  // bottle's collider also has to be found under the finger.
  sim().Drag(ScreenOf({0.f, 3.f, 0.f}), ScreenOf({-3.f, -0.5f, 0.f}), 0.5f);
  PlayOut();
  world.Step();
  EXPECT_EQ(Hole(1).level, 1);
  EXPECT_EQ(bottle->transform().position(), Hole(1).transform().position());
}

}  // namespace
