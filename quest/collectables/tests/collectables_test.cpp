/*
 * Tests for the counts of collectables, which are stored as preferences under "COLLECTABLES_" plus
 * the key. A count is changed by CollectablesManager::Add, by a press component or straight
 * through Utils::SetProgress; the tests then check the stored number, the change event, the
 * counter's text, the log or the events of a condition. Conditions are watched through a Recorder,
 * which keeps the order of what they fire.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text.h"
#include "foundation/progress/utils.h"
#include "quest/collectables/collectable_counter.h"
#include "quest/collectables/collectables_manager.h"
#include "quest/collectables/on_collectable_change.h"
#include "quest/collectables/on_collider_click_add_collectable.h"
#include "quest/inventory/inventory_change_object.h"
#include "quest/tests/quest_test_world.h"

namespace Collectables {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Records what a condition fires.
struct Recorder {
  // One list for the three events, so a test can check their order as well as their number.
  std::vector<std::string> fired;
  void Watch(OnCollectableChange* change) {
    // The listeners hold this Recorder's address, so it must not move or be copied elsewhere once
    // it watches a condition.
    change->OnChangeB.AddListener([this](bool b) { fired.push_back(b ? "B(true)" : "B(false)"); });
    change->OnChange.AddListener([this] { fired.push_back("OnChange"); });
    change->OnChangeInv.AddListener([this] { fired.push_back("OnChangeInv"); });
  }
};

// Created active, so that it subscribes, then set to `active`.
class CollectablesTest : public ::testing::Test {
 protected:
  Recorder recorder;  // outlives the world, whose teardown may still fire
  // The UI components are registered in addition, because the counter tests use Text and
  // RectTransform.
  engine::testing::TestWorld world{quest_test::Options(engine::RegisterUiComponents)};
};

// The event passes the key, the new total and the change, in that order: two presses from nothing
// give (K, 1, 1) and then (K, 2, 1).
TEST_F(CollectablesTest, EachPressAddsItsCountAndRaisesTheChange) {
  std::vector<std::tuple<std::string, int, int>> changes;
  CollectablesManager::OnCollectableCountChange().Add(
      [&](const std::string& key, int count, int delta) { changes.emplace_back(key, count, delta); });
  auto* press = world.CreateWith<OnColliderClickAddCollectable>("Shell");
  press->key = "K";
  engine::PointerEventData data;

  press->OnPointerDown(data);
  // The default of -1 tells a key that was never written from one that holds 0.
  EXPECT_EQ(engine::Prefs::GetInt("COLLECTABLES_K", -1), 1);
  press->OnPointerDown(data);
  EXPECT_EQ(engine::Prefs::GetInt("COLLECTABLES_K", -1), 2);
  EXPECT_THAT(changes, ElementsAre(std::tuple{"K", 1, 1}, std::tuple{"K", 2, 1}));

  // A negative count is taken off without stopping at zero: 2 - 3 = -1, and the event reports -3.
  press->count = -3;
  press->AddCollectables();
  EXPECT_EQ(CollectablesManager::Get("K"), -1);
  EXPECT_EQ(std::get<2>(changes.back()), -3);
}

TEST_F(CollectablesTest, APressPlaysThePickUpSoundOnlyWhenAsked) {
  auto* press = world.CreateWith<OnColliderClickAddCollectable>("Shell");
  press->key = "K";
  press->playSound = false;
  engine::PointerEventData data;
  press->OnPointerDown(data);
  // The source does not exist until a sound has been played, so a null pointer here means that
  // nothing has been played yet.
  EXPECT_EQ(InventoryChangeObject::PickupsAudioSource(), nullptr);
  press->AddCollectables();
  EXPECT_EQ(InventoryChangeObject::PickupsAudioSource(), nullptr) << "the scene operation only counts";
  press->playSound = true;
  press->OnPointerDown(data);
  EXPECT_NE(InventoryChangeObject::PickupsAudioSource(), nullptr);
  // Two presses and one direct call, each adding one, whether or not a sound was played.
  EXPECT_EQ(CollectablesManager::Get("K"), 3);
}

TEST_F(CollectablesTest, AZeroCountOrAnEmptyKeyChangesNothingSilently) {
  int raised = 0;
  CollectablesManager::OnCollectableCountChange().Add([&](const std::string&, int, int) { ++raised; });
  CollectablesManager::Add("K", 0);
  CollectablesManager::Add("", 2);
  EXPECT_EQ(raised, 0);
  // HasKey is asked because Get answers 0 for a missing key too and could not show that nothing
  // was written.
  EXPECT_FALSE(engine::Prefs::HasKey("COLLECTABLES_K"));
  EXPECT_FALSE(engine::Prefs::HasKey("COLLECTABLES_"));
  EXPECT_EQ(CollectablesManager::Get("K"), 0);
  EXPECT_THAT(world.log().Texts(), IsEmpty());
}

TEST_F(CollectablesTest, TheCounterShowsItsOwnKeyAtRegistrationOnChangesAndAfterSceneLoads) {
  // The count is stored before the scene is built, so the "1/5" below can only come from the
  // counter reading it when it registers.
  Custom::Utils::SetProgress("A", "COLLECTABLES_", 1);
  // The root carries PersistGameObject so that the counter is still there after "Room" is loaded
  // further down. The field counterText names object 2, whose Text component it is bound to.
  auto built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "UI", "components": [{"type": "PersistGameObject"}],
      "children": [{"id": 2, "name": "Counter", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "CollectableCounter", "fields": {"counterText": 2, "key": "A"}}]}]}]})");
  ASSERT_THAT(built.errors, IsEmpty());
  auto* text = built.roots.at(0)->transform().Find("Counter")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "1/5");

  CollectablesManager::Add("A", 1);
  EXPECT_EQ(text->text, "2/5");
  // A change of another key must leave the text alone, though the event is shared by all keys.
  CollectablesManager::Add("B", 1);
  EXPECT_EQ(text->text, "2/5");

  // This writes the count without going through CollectablesManager; the scene load that follows
  // is what makes the counter read it again.
  Custom::Utils::SetProgress("A", "COLLECTABLES_", 4);
  ASSERT_TRUE(quest_test::LoadScene(world, "Room"));
  EXPECT_EQ(text->text, "4/5");
}

TEST_F(CollectablesTest, TheCounterUsesItsFormatAndLogsABadOne) {
  auto* counter = world.CreateWith<CollectableCounter>("Counter");
  auto* text = counter->gameObject().AddComponent<engine::Text>();
  counter->counterText = text;
  counter->key = "A";
  CollectablesManager::Add("A", 3);
  // The count replaces {0}, and doubled braces print as single ones, so 3 gives "Shells: 3 of 7
  // {}".
  counter->format = "Shells: {0} of 7 {{}}";
  counter->UpdateCount();
  EXPECT_EQ(text->text, "Shells: 3 of 7 {}");

  // Only one argument is supplied, so {1} cannot be filled. The counter then keeps the text it had
  // and logs its key and the format.
  counter->format = "{1}/5";
  counter->UpdateCount();
  EXPECT_EQ(text->text, "Shells: 3 of 7 {}");
  EXPECT_THAT(world.log().Texts(), ElementsAre(HasSubstr("CollectableCounter 'A': bad format \"{1}/5\"")));
}

TEST_F(CollectablesTest, ConditionsCompareTheCountWithTheValue) {
  struct Case {
    Condition condition;
    std::vector<bool> results;  // for counts 4, 5, 6 against 5
  };
  // Each row lists the results for counts below, at and above the value, which tells the strict
  // comparisons from those that include equality.
  const Case cases[] = {
      {Condition::Equals, {false, true, false}},      {Condition::NotEquals, {true, false, true}},
      {Condition::Less, {true, false, false}},        {Condition::Greater, {false, false, true}},
      {Condition::LessOrEqual, {true, true, false}},  {Condition::GreaterOrEqual, {false, true, true}},
  };
  auto* change = world.CreateWith<OnCollectableChange>("Condition");
  change->value = 5;
  for (const Case& c : cases) {
    change->condition = c.condition;
    EXPECT_EQ((std::vector<bool>{change->CalcResult(4), change->CalcResult(5), change->CalcResult(6)}), c.results)
        << static_cast<int>(c.condition);
  }
  // A number outside the six conditions must throw and not pass for a plain false.
  change->condition = static_cast<Condition>(6);
  EXPECT_THROW(change->CalcResult(5), std::invalid_argument);
}

// With GreaterOrEqual and a value of 5, counts of 5 and more are true. SetActive comes last, so
// that even a condition wanted inactive has its component added to an active object.
OnCollectableChange* MakeCondition(engine::testing::TestWorld& world, InvokeType invokeType, bool active,
                                   const std::string& key = "shell") {
  engine::GameObject* object = world.CreateObject("Found shells");
  auto* change = object->AddComponent<OnCollectableChange>();
  change->invokeType = invokeType;
  change->condition = Condition::GreaterOrEqual;
  change->collectable = key;
  change->value = 5;
  object->SetActive(active);
  return change;
}

TEST_F(CollectablesTest, AConditionFiresFromItsFirstFrameOnAndOnChangesOfItsKey) {
  CollectablesManager::Add("shell", 3);
  recorder.Watch(MakeCondition(world, InvokeType::Always, true));
  // The first frame fires without any change: 3 is below 5, so the result is false.
  world.Step();
  EXPECT_THAT(recorder.fired, ElementsAre("B(false)", "OnChangeInv"));

  recorder.fired.clear();
  // The count goes to 4 and then to 5, with another key changed in between. The false result is
  // fired again at 4 although it was false before, so events follow changes of the count and not
  // changes of the result.
  CollectablesManager::Add("shell", 1);
  CollectablesManager::Add("pearl", 9);
  CollectablesManager::Add("shell", 1);
  EXPECT_THAT(recorder.fired, ElementsAre("B(false)", "OnChangeInv", "B(true)", "OnChange"));
}

TEST_F(CollectablesTest, InvokeTypesDecideWhetherAnInactiveObjectFires) {
  struct Case {
    InvokeType invokeType;
    bool objectActive;
    bool parentActive;
    bool fires;
  };
  // An object that is active itself below an inactive parent is what separates IfActiveSelf from
  // IfActiveInHierarchy.
  const Case cases[] = {
      {InvokeType::Always, false, true, true},
      {InvokeType::IfActiveSelf, false, true, false},
      {InvokeType::IfActiveSelf, true, false, true},
      {InvokeType::IfActiveInHierarchy, true, false, false},
      {InvokeType::IfActiveInHierarchy, true, true, true},
  };
  // Sized once up front: growing the vector later would move recorders whose listeners hold their
  // address.
  std::vector<Recorder> recorders(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Conditions of earlier rows still exist, so each row has its own key, which also starts its
    // count at 0.
    const std::string key = "shell" + std::to_string(i);
    engine::GameObject* parent = world.CreateObject("Parent");
    OnCollectableChange* change = MakeCondition(world, c.invokeType, c.objectActive, key);
    change->transform().SetParent(&parent->transform());
    parent->SetActive(c.parentActive);
    recorders[i].Watch(change);
    CollectablesManager::Add(key, 5);
    // A result that fires brings two entries, OnChangeB and OnChange. No frame is stepped in this
    // loop, so the first-frame firing does not add to them.
    EXPECT_EQ(recorders[i].fired.size(), c.fires ? 2u : 0u) << i;
  }
}

TEST_F(CollectablesTest, EnableAndDisableRefreshOnlyWhenAsked) {
  CollectablesManager::Add("shell", 5);
  OnCollectableChange* change = MakeCondition(world, InvokeType::Always, true);
  // The first-frame firing is used up before the recorder starts to watch, so the list holds only
  // what enabling and disabling cause.
  world.Step();
  recorder.Watch(change);
  change->SetEnabled(false);
  change->SetEnabled(true);
  EXPECT_THAT(recorder.fired, IsEmpty());

  change->refreshOnEnable = true;
  change->refreshOnDisable = true;
  change->SetEnabled(false);
  change->SetEnabled(true);
  // One pair comes from disabling and one from enabling; the count is 5 both times, so both are
  // true.
  EXPECT_THAT(recorder.fired, ElementsAre("B(true)", "OnChange", "B(true)", "OnChange"));
}

}  // namespace
}  // namespace Collectables
