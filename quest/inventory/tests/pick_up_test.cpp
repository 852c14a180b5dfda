/*
 * Drives the two ways an item is picked up, the centre-screen show and the press that sends an
 * object off to the right edge, plus the inventory changes they trigger. Each test builds a small
 * world, starts a change and steps it in fixed frames. It then checks when the item reaches the
 * inventory and whether the object is back as it was. Both fixtures share one world, inventory and
 * event journal, and the active show is reached through static accessors, so only one can run at a
 * time. Interruptions such as hiding the object, loading a scene or zero time scale are forced
 * between frames.
 */
#include "quest/inventory/pick_up_anim_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider2d.h"
#include "foundation/blocks/sound_blocks.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "quest/inventory/on_collider_click_inventory_change.h"
#include "quest/inventory/on_react_with_item_inventory_change.h"
#include "quest/inventory/tests/inventory_fixture.h"
#include "quest/triggers/checkpoint_triggers.h"
#include "quest/triggers/click_triggers.h"
#include "services/sound/sound_manager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects the names of clips the sound manager has sources for, in the order of its own table.
// The result is also empty when there is no manager, so an empty list alone does not prove that a
// manager kept silent.
std::vector<std::string> PlayedClips() {
  std::vector<std::string> names;
  if (SoundManager* sounds = SoundManager::Instance())
    for (const auto& [clip, sources] : sounds->dictSources()) names.push_back(clip->name());
  return names;
}

class PickUpTest : public inventory_test::InventoryFixture {
 protected:
  // The blocker template has to exist before MakeItem runs, because MakeItem copies the pointer
  // into the show. Swapped round, apple would carry a null blockerPrefab.
  PickUpTest() {
    engine::GameObject* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    // The clip's data is a single zero value; the tests compare only its name or its pointer.
    inventory->defaultPickupSound = engine::AudioClip::Create("pickup", 1, 1, 8000, {0.f});
    blocker = world.BuildTemplateJson(
        R"({"name": "Blocker", "components": [{"type": "OnColliderClick"}, {"type": "BoxCollider2D"}]})");
    apple = MakeItem("Apple", "Rope");
    world.Step(step);  // frames of `step` seconds from here on
  }

  struct Pickable {
    engine::GameObject* object;
    PickUpAnimController* show;
    InventoryChangeObject* change;
  };
  // Builds an object whose change is routed through its own show, and which writes "end <name>" to
  // the journal when that show ends. The listener keeps the name pointer, not a copy, so callers
  // must pass a string that outlives the object, as literals do.
  Pickable MakeItem(const char* name, const char* key) {
    engine::GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(start);
    // Differs from the 16 used during the show, so a missing restore at the end is noticed.
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    auto* show = o->AddComponent<PickUpAnimController>();
    show->blockerPrefab = blocker;
    show->onPickUpAnimEnd.AddListener([this, name] { journal.push_back(std::string("end ") + name); });
    auto* change = o->AddComponent<InventoryChangeObject>();
    change->key = key;
    change->pickUpAnimController = show;
    return {o, show, change};
  }

  // Steps until the show ends; the seconds of frames it took after the start.
  float RunShow(const Pickable& p) {
    // Returns 0 at once if no show is running. The 5 second cap stops the loop when a show never
    // ends, for example while the time scale is 0. Times are appended to atCentre and never
    // cleared, so a test that plays two shows would see both sets.
    float seconds = 0;
    while (p.show->IsRunning() && seconds < 5.f) {
      world.Step(step);
      seconds += step;
      // Exact comparison on purpose: a frame counts only when the item has fully reached the
      // origin and doubled its size, not while it is still approaching.
      if (p.object->transform().position() == engine::Vector3{} && p.object->transform().localScale().x == 2.f)
        atCentre.push_back(seconds);
    }
    return seconds;
  }

  // Twenty frames make a second, so a tolerance of 0.05 in these tests is one frame.
  static constexpr float step = 0.05f;
  const engine::Vector3 start{2, -3, 0};
  engine::GameObject* blocker = nullptr;
  Pickable apple{};
  std::vector<float> atCentre;
};

TEST_F(PickUpTest, TheItemFliesToTheCentreGrowsPausesLeavesAndOnlyThenEntersTheInventory) {
  // The call only starts the show. The item must still be missing right after it, while the raised
  // sorting order is already in place.
  apple.change->ChangeInventory();
  EXPECT_FALSE(inventory->PlayerHasItem("Rope"));
  EXPECT_EQ(PickUpAnimController::ActiveAnim(), apple.show);
  EXPECT_EQ(apple.object->GetComponent<engine::SpriteRenderer>()->sortingOrder, 16);

  const float seconds = RunShow(apple);
  // A whole show is about 20 frames of 0.05 s; the tolerance allows two frames either way.
  EXPECT_NEAR(seconds, 1.0f, 0.11f);
  ASSERT_FALSE(atCentre.empty());
  // The leg takes five steps of 0.05 s, one of them inside ChangeInventory, so four stepped frames
  // remain: 4 * 0.05 = 0.2.
  EXPECT_NEAR(atCentre.front(), 0.2f, 0.01f) << "the first leg's first step ran in the start call";
  // First and last sighting at the centre lie ten frames apart, which is the pause; one frame of
  // slack is allowed.
  EXPECT_NEAR(atCentre.back() - atCentre.front(), 0.5f, 0.06f);
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  EXPECT_THAT(journal, ElementsAre("end Apple"));
  // Position, scale and sorting order all return to their values from before the show, so the same
  // object can be shown again.
  EXPECT_EQ(apple.object->transform().position(), start);
  EXPECT_EQ(apple.object->transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(apple.object->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(PickUpAnimController::ActiveAnim(), nullptr);
}

TEST_F(PickUpTest, ATapOnTheBlockerSkipsToTheEnd) {
  apple.change->ChangeInventory();
  world.Step(step);
  engine::GameObject* shownBlocker = PickUpAnimController::SceneBlocker();
  ASSERT_NE(shownBlocker, nullptr);
  EXPECT_TRUE(shownBlocker->activeSelf());
  // Invokes the click directly, and the checks follow without a step, so the skip must complete
  // inside this call.
  shownBlocker->GetComponent<OnColliderClick>()->Invoke();
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  EXPECT_EQ(apple.object->transform().position(), start);
  EXPECT_FALSE(shownBlocker->activeSelf());
  // The handler has to be taken off at the end; a leftover one would still fire on later taps of
  // the blocker.
  EXPECT_EQ(shownBlocker->GetComponent<OnColliderClick>()->OnClick.listenerCount(), 0u);
}

TEST_F(PickUpTest, ThePickUpSoundPlaysAtTheChosenMomentOrNever) {
  struct Case {
    PlaySoundOn on;
    bool playSound;
    bool atStart;
    // Means the clip has been played by the end, not that it is played at the end. In the first
    // case it starts with the show and is still listed afterwards.
    bool atEnd;
  };
  const Case cases[] = {{PlaySoundOn::AnimStart, true, true, true},
                        {PlaySoundOn::AnimEnd, true, false, true},
                        {PlaySoundOn::AnimStart, false, false, false}};
  for (const Case& c : cases) {
    // Both resets are needed for each case: clips left from the previous round would make
    // PlayedClips non-empty before anything played, and Rope would already be held.
    SoundManager::Instance()->StopAllSounds(true);
    inventory->RemoveAllItems();
    apple.show->playSoundOn = c.on;
    apple.change->playSound = c.playSound;
    apple.change->ChangeInventory();
    EXPECT_EQ(!PlayedClips().empty(), c.atStart) << static_cast<int>(c.on) << c.playSound;
    RunShow(apple);
    EXPECT_EQ(!PlayedClips().empty(), c.atEnd) << static_cast<int>(c.on) << c.playSound;
  }
}

// The second item does not wait in a queue: it skips its own show and enters immediately, while
// the first is still on its way.
TEST_F(PickUpTest, WhileOneShowRunsAnotherItemIsAddedAtOnce) {
  Pickable pear = MakeItem("Pear", "Lamp");
  apple.change->ChangeInventory();
  pear.change->ChangeInventory();
  EXPECT_TRUE(inventory->PlayerHasItem("Lamp"));
  EXPECT_FALSE(pear.show->IsRunning());
  EXPECT_FALSE(inventory->PlayerHasItem("Rope"));
}

TEST_F(PickUpTest, ASecondChangeOfTheSameObjectIsMadeAtOnceAndTheSameChangeOnlyOnce) {
  auto* second = apple.object->AddComponent<InventoryChangeObject>();
  second->key = "Lamp";
  // Both changes point at one show, which at that moment is busy with Rope, so Lamp has to go in
  // without it.
  second->pickUpAnimController = apple.show;
  apple.change->ChangeInventory();
  second->ChangeInventory();
  EXPECT_TRUE(inventory->PlayerHasItem("Lamp"));
  // Called after Lamp has entered, so the journal lists only what happens to Rope. Tests that skip
  // this call see just the "end" lines.
  Journal();
  apple.change->ChangeInventory();
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(world.log().Texts(engine::LogType::Log), testing::Contains("Pick up anim already started"));
  RunShow(apple);
  // The order matters: the item is in the inventory and the activators have run before the end
  // listeners are told. A single "added Rope" shows that the repeated call did not queue a second
  // change.
  EXPECT_THAT(journal, ElementsAre("added Rope", "activators Rope", "end Apple"));
}

TEST_F(PickUpTest, HidingTheObjectMidShowStillHandsTheItemOver) {
  engine::GameObject* hidden = world.CreateObject("Shelf");
  apple.show->disableOnAnimStart = {hidden};
  apple.change->ChangeInventory();
  world.Step(step);
  EXPECT_FALSE(hidden->activeSelf());
  // Deactivating the object finishes the show within this call. The item, the position and the
  // objects hidden at the start are all settled before another frame runs.
  apple.object->SetActive(false);
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_EQ(apple.object->transform().position(), start);
  EXPECT_EQ(PickUpAnimController::ActiveAnim(), nullptr);
}

TEST_F(PickUpTest, ASceneChangeMidShowStillHandsTheItemOver) {
  apple.show->disableOnAnimStart = {world.CreateObject("Shelf")};
  apple.change->ChangeInventory();
  world.Step(step);
  // The load takes place with the show one frame in, long before its normal end, so the item can
  // only arrive through the interruption path.
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  world.StepFrames(3, step);
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  EXPECT_EQ(PickUpAnimController::ActiveAnim(), nullptr);
  for (const std::string& error : world.log().Errors())
    EXPECT_EQ(error.rfind("SCENE: Scenes/Room", 0), 0u) << error;  // only the room's probes of other tests
}

TEST_F(PickUpTest, StopAnimAbandonsTheChange) {
  apple.change->ChangeInventory();
  apple.show->StopAnim();
  // Were the show still running after StopAnim, this would play it to the end and Rope would
  // arrive, failing the next check.
  RunShow(apple);
  EXPECT_FALSE(inventory->PlayerHasItem("Rope"));
  EXPECT_EQ(PickUpAnimController::ActiveAnim(), nullptr);
  EXPECT_EQ(apple.object->transform().position(), start);
}

TEST_F(PickUpTest, AtTimeScaleZeroTheShowStandsStill) {
  apple.change->ChangeInventory();
  world.Step(step);
  const engine::Vector3 at = apple.object->transform().position();
  engine::Time::SetTimeScale(0);
  // Twenty frames of 0.05 s are as long as a complete show, so at normal speed the item would have
  // finished by now.
  world.StepFrames(20, step);
  EXPECT_EQ(apple.object->transform().position(), at);
  // Must come before RunShow, which otherwise would step to its 5 second cap without the show
  // moving.
  engine::Time::SetTimeScale(1);
  RunShow(apple);
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
}

// The press pick-up.
class PressPickUpTest : public PickUpTest {
 protected:
  PressPickUpTest() {
    book = world.CreateObject("Book");
    book->transform().SetPosition(shelf);
    book->AddComponent<engine::BoxCollider2D>();
    press = book->AddComponent<OnColliderClickInventoryChange>();
    auto* change = book->AddComponent<InventoryChangeObject>();
    change->key = "Hook";
    change->playSound = false;
    // Six frames give 0.3 s, just past that threshold; with fewer, the first Press of a test could
    // be ignored.
    world.StepFrames(6, step);  // presses count from 0.25 s of game time on
  }
  // Calls the handler directly with default event data, so neither the pointer position nor the
  // collider plays a part.
  void Press() {
    engine::PointerEventData data;
    press->OnPointerDown(data);
  }

  // At 30 units a second the 12.8 units take about 0.43 s, or nine frames. The tests step 40
  // frames, 2 s, to be well past landing.
  const engine::Vector3 shelf{-10, -3, 0};  // 12.8 units left of the screen's right edge
  engine::GameObject* book = nullptr;
  OnColliderClickInventoryChange* press = nullptr;
};

// Without a flight it is the checkpoint trigger that leads to the inventory change, so with none
// on the object the item stays out. The press still adds a sound component carrying the default
// clip.
TEST_F(PressPickUpTest, WithTheFlyOutIgnoredAndNoCheckpointTriggerAPressOnlySounds) {
  press->ignoreItemPickAnimation = true;
  Press();
  EXPECT_FALSE(inventory->PlayerHasItem("Hook"));
  ASSERT_NE(book->GetComponent<OnClickSoundPlay>(), nullptr);
  EXPECT_EQ(book->GetComponent<OnClickSoundPlay>()->sound, inventory->defaultPickupSound);
  EXPECT_NE(engine::Find("Sound"), nullptr);
}

TEST_F(PressPickUpTest, TheObjectFliesToTheRightEdgeThenTheItemEntersAndTheObjectReturns) {
  int started = 0;
  int finished = 0;
  // The callbacks refer to local counters, so the flight has to finish before the test body
  // returns.
  press->onPickAnimationStart = [&] { ++started; };
  press->onPickAnimationFinish = [&] { ++finished; };
  Press();
  EXPECT_EQ(started, 1);
  world.Step(step);
  // Two moves have been made, one inside Press and one in the step: -10 + 2 * 30 * 0.05 = -7.
  EXPECT_NEAR(book->transform().position().x, shelf.x + 2 * 30 * step, 1e-4f) << "30 units a second";
  EXPECT_EQ(book->transform().position().y, shelf.y);
  book->SetActive(false);  // hidden on the way: the root's routine goes on
  world.StepFrames(40, step);
  EXPECT_TRUE(inventory->PlayerHasItem("Hook"));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(book->transform().position(), shelf);
}

TEST_F(PressPickUpTest, AnObjectGoneWithItsSceneOnTheWayStillHandsTheItemOver) {
  Press();
  world.Step(step);
  // The book goes away with the old scene after two moves, with most of the distance left; its
  // item must not be lost with it.
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  world.StepFrames(5, step);
  EXPECT_TRUE(inventory->PlayerHasItem("Hook"));
}

TEST_F(PressPickUpTest, ChangesAndTheCheckpointTriggerRunAtTheEnd) {
  press->ignoreItemPickAnimation = true;
  // The only difference from the test where a press merely sounds. With this trigger present the
  // item enters within the Press call, no frame needed.
  book->AddComponent<OnColliderClickCheckpointChange>();
  Press();
  EXPECT_TRUE(inventory->PlayerHasItem("Hook"));
  EXPECT_TRUE(world.log().Contains("Length of changeObjects0"));
}

TEST_F(PressPickUpTest, TapsDuringTheFlightAreIgnoredSoTheItemIsAddedOnceAndTheObjectReturnsHome) {
  Journal();
  int started = 0;
  int finished = 0;
  press->onPickAnimationStart = [&] { ++started; };
  press->onPickAnimationFinish = [&] { ++finished; };
  book->AddComponent<OnColliderClickCheckpointChange>();
  Press();
  world.Step(step);
  // This press and the next come one and two frames into a flight of about nine, so both must be
  // dropped. If they restarted it, started would reach 3, and a start position taken mid-flight
  // would bring the book back to the wrong place.
  Press();
  world.Step(step);
  Press();
  world.StepFrames(40, step);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(journal, ElementsAre("added Hook", "activators Hook"));
  const std::vector<std::string> texts = world.log().Texts();
  // Counts whole log lines equal to this text, which shows that the checkpoint trigger ran once
  // and not once for each press.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Length of changeObjects0"), 1);
  EXPECT_EQ(book->transform().position(), shelf);

  world.StepFrames(6, step);
  Press();  // a new flight once the first has landed
  world.StepFrames(40, step);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(book->transform().position(), shelf);
}

// The press plays the default clip through its own sound component, and that clip does not appear
// in PlayedClips. A change with the default sound must therefore add nothing, or the pick-up would
// be heard twice, while a custom clip is still played.
TEST_F(PressPickUpTest, ThePressSoundsThePickUpOnceAndAnotherClipOfTheChangeStillPlays) {
  struct Case {
    const char* name;
    bool flies;
    bool customSound;
    std::vector<std::string> changeSounds;  // played by the change after the press's own sound
  };
  const std::vector<Case> cases{{"at once, default sound", false, false, {}},
                                {"flying, default sound", true, false, {}},
                                {"at once, custom sound", false, true, {"custom"}},
                                {"flying, custom sound", true, true, {"custom"}}};
  for (const Case& c : cases) {
    SoundManager::Instance()->StopAllSounds(true);
    // Hook is taken out again so that finding it later proves this case added it.
    inventory->RemoveItemFromPlayerInventory("Hook", false);
    engine::GameObject* object = world.CreateObject("Box");
    object->AddComponent<engine::BoxCollider2D>();
    auto* pressOn = object->AddComponent<OnColliderClickInventoryChange>();
    pressOn->ignoreItemPickAnimation = !c.flies;
    object->AddComponent<OnColliderClickCheckpointChange>();
    auto* change = object->AddComponent<InventoryChangeObject>();
    change->key = "Hook";
    if (c.customSound) change->customPickUpSound = engine::AudioClip::Create("custom", 1, 1, 8000, {0.f});
    world.StepFrames(6, step);
    engine::PointerEventData data;
    pressOn->OnPointerDown(data);
    world.StepFrames(30, step);
    EXPECT_TRUE(inventory->PlayerHasItem("Hook")) << c.name;
    EXPECT_EQ(object->GetComponent<OnClickSoundPlay>()->sound, inventory->defaultPickupSound) << c.name;
    EXPECT_EQ(PlayedClips(), c.changeSounds) << c.name;
    // Clears the box away before the next case creates its own; the pointers to its components are
    // invalid from here on.
    engine::DestroyImmediate(object);
  }
}

// Inventory change objects and the item-use change.
class InventoryChangeTest : public PickUpTest {};

TEST_F(InventoryChangeTest, RemovingPlaysOnlyACustomSoundAddingFallsBackToTheDefault) {
  auto* change = world.CreateWith<InventoryChangeObject>("Change");
  change->key = "Rope";
  change->action = InventoryItemAction::REMOVE;
  change->ChangeInventory();
  // REMOVE has no fallback sound: with no custom clip set it stays silent, whereas the same object
  // switched to ADD plays "pickup".
  EXPECT_THAT(PlayedClips(), IsEmpty());
  EXPECT_TRUE(world.log().Contains("REMOVE Rope"));
  change->action = InventoryItemAction::ADD;
  change->ChangeInventory();
  EXPECT_THAT(PlayedClips(), ElementsAre("pickup"));
  EXPECT_TRUE(inventory->PlayerHasItem("Rope"));
  EXPECT_FALSE(InventoryChangeObject::ChangeInventory("", InventoryItemAction::ADD, true, nullptr));
}

TEST_F(InventoryChangeTest, TheSharedPickUpSourceIsMadeOnceAndOutlivesTheScene) {
  InventoryChangeObject::PlaySound(nullptr);
  engine::AudioSource* source = InventoryChangeObject::PickupsAudioSource();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->gameObject().name(), "PickItemUpSound");
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  InventoryChangeObject::PlaySound(nullptr);
  // Compares pointers: the second PlaySound has to reuse the source from before the scene load. A
  // new source under the same name would fail here.
  EXPECT_EQ(InventoryChangeObject::PickupsAudioSource(), source);
}

TEST_F(InventoryChangeTest, AddingAShowTwiceIsRefused) {
  auto* change = world.CreateWith<InventoryChangeObject>("Change");
  EXPECT_TRUE(change->AddPickUpAnimController());
  // The refusal is reported by the return value and a log line, and the show assigned by the first
  // call stays.
  EXPECT_FALSE(change->AddPickUpAnimController());
  EXPECT_TRUE(world.log().Contains("PickUpAnimController already assigned"));
}

TEST_F(InventoryChangeTest, AnItemUseOfTheRightKeyRunsEveryChangeOfTheObject) {
  engine::GameObject* chest = world.CreateObject("Chest");
  auto* use = chest->AddComponent<OnReactWithItemInventoryChange>();
  use->itemKey = "Hook";
  int called = 0;
  use->onReactWithItem = [&] { ++called; };
  for (auto [key, action] : {std::pair{"Hook", InventoryItemAction::REMOVE}, std::pair{"Grapple", InventoryItemAction::ADD}}) {
    auto* change = chest->AddComponent<InventoryChangeObject>();
    change->key = key;
    change->action = action;
  }
  // Hook has to be held first, or its absence at the end would say nothing about the REMOVE
  // change.
  inventory->AddItemToPlayerInventory("Hook");
  // A wrong key returns false before the callback or any change has run.
  EXPECT_FALSE(use->ReactWithItem("Rope"));
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(use->ReactWithItem("Hook"));
  // One call of the callback for the whole use, although two changes are carried out.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(inventory->PlayerHasItem("Hook"));
  EXPECT_TRUE(inventory->PlayerHasItem("Grapple"));
}

}  // namespace
