// One item use through scene data: every component here is built from its registered name and
// fields, and the press reaches the change, react, activator, phrase and bubble components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/current.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/locale/localization.h"
#include "engine/ui/register_ui.h"
#include "foundation/blocks/item_react_sound.h"
#include "quest/checkpoints/checkpoint_manager.h"
#include "quest/dialogs/ui_dialog.h"
#include "quest/inventory/inventory_manager.h"
#include "quest/inventory/ui_inventory.h"
#include "quest/inventory/ui_item.h"
#include "quest/root/simple_quest.h"
#include "quest/tests/quest_test_world.h"

namespace {

using ::testing::IsEmpty;

// The objects refer to each other by id: Glow's OnActivate turns on object 5, and the bubble takes
// its text and icons from objects 14 to 17. The chest sets "open" and three others read it: the
// lid hides when it is true, the treasure shows itself, and Glow also needs "lever" to be "down",
// which starts as "up" from Definitions. Type, field and enum words must match the registered
// ones.
constexpr const char* kRoom = R"({"objects": [
  {"id": 1, "name": "Chest", "components": [
    {"type": "OnReactWithItemCheckpointChange", "fields": {"itemKey": "Key", "dialogAfterUsage_key": "Thanks"}},
    {"type": "OnColliderClickSayPhrase"},
    {"type": "LocalSceneCheckpointChangeObject", "fields": {"key": "open", "value": true}},
    {"type": "DialogPhrase", "fields": {"typeDialog": "Char", "localizedPhrase": "Look", "timeBetweenRepeat": 0}}]},
  {"id": 2, "name": "Lid", "components": [
    {"type": "LocalSceneCheckpointReactObject", "fields": {"key": "open", "reaction": "DisableWhenTrueEnableWhenFalse"}}]},
  {"id": 3, "name": "Treasure", "active": false, "components": [
    {"type": "SqmActivatorGm", "fields": {"operation": "OneLogicOperation",
      "logicPair": {"stateKey": "open", "stateVal": "True", "valueType": "LocalSceneCheckpoint", "eqMode": "isEq"}}}]},
  {"id": 4, "name": "Glow", "components": [
    {"type": "SqmActivator", "fields": {"operation": "And", "paramPairs": [
        {"stateKey": "open", "stateVal": "True", "valueType": "LocalSceneCheckpoint"},
        {"stateKey": "lever", "stateVal": "down", "valueType": "LocalSceneCheckpointState"}],
      "OnActivate": [{"target": 5, "call": "SetActive", "arg": true}]}}]},
  {"id": 5, "name": "Sparkle", "active": false},
  {"id": 6, "name": "Lever", "components": [
    {"type": "OnColliderClickCheckpointChange"},
    {"type": "SqmChangeState", "fields": {"set": {"stateKey": "lever", "stateVal": "down"}}}]},
  {"id": 7, "name": "Definitions", "components": [
    {"type": "CheckStatesContainer", "fields": {"infosList": [{"name": "lever", "defValue": "up"}]}}]},
  {"id": 8, "name": "GlobalScripts", "components": [{"type": "DialogPhrase"}, {"type": "GlobalScripts.GlobalSayPhrase"}]},
  {"id": 10, "name": "UI", "components": [{"type": "PersistGameObject"}], "children": [
    {"id": 11, "name": "Canvas", "children": [
      {"id": 12, "name": "Inventory", "active": false, "components": [
        {"type": "UIInventory", "fields": {"YouCantApplyThisItemHere": ["Nope"]}}]},
      {"id": 13, "name": "Bubble", "components": [
        {"type": "UIDialog", "fields": {"message": 14, "Icons": [15, 16, 17]}}], "children": [
        {"id": 14, "name": "Message", "components": [{"type": "Text"}]},
        {"id": 15, "name": "Char", "components": [{"type": "Image"}]},
        {"id": 16, "name": "Hint", "components": [{"type": "Image"}]},
        {"id": 17, "name": "Tutor", "components": [{"type": "Image"}]}]}]}]}
]})";

TEST(SceneRoad, ItemUseOpensTheChestAndEverythingFollows) {
  engine::testing::TestWorld world{quest_test::Options(engine::RegisterUiComponents)};
  engine::LocalizationTable table;
  table.AddLanguage("en", "English");
  table.SetTranslation("Thanks", "en", "It opens");
  table.SetTranslation("Nope", "en", "No");
  engine::Current<engine::Localization>().SetTable(std::move(table));
  const auto built = world.LoadSceneJson(kRoom, "Room");
  // Later checks mean little on a partly built room, so a load error ends the test here.
  ASSERT_THAT(built.errors, IsEmpty());

  SimpleQuest* quest = SimpleQuest::Instance();
  ItemInfo key;
  key.key = "Key";
  // The room holds no item catalog; GetItemByKey can find "Key" below because it is added here.
  quest->Inventory()->itemsList.push_back(key);
  engine::GameObject* chest = engine::Find("Chest");
  engine::GameObject* lid = engine::Find("Lid");
  ASSERT_TRUE(chest && lid);
  EXPECT_TRUE(lid->activeSelf());
  // 20 frames of 0.05 s let 1 s of game time pass, which takes the press out of the first 0.25 s.
  world.StepFrames(20, 0.05f);

  auto* slot = world.CreateWith<UIItem>("Slot");
  slot->item = quest->Inventory()->GetItemByKey("Key");
  UIInventory::Instance()->Select(slot);
  engine::PointerEventData press;
  // The chest has two press handlers, the item trigger and the phrase click. Both get the press,
  // and the click must stay silent for the item's line to remain in the bubble.
  for (engine::IPointerDownHandler* handler : chest->GetComponents<engine::IPointerDownHandler>())
    handler->OnPointerDown(press);

  // The stored key is "CHECKPOINT_", the scene name "Room" and the checkpoint key "open" joined
  // together; 1 stands for true. No frame is stepped after the press, so the reactions checked
  // below have to happen during it.
  EXPECT_EQ(engine::Prefs::GetInt("CHECKPOINT_Roomopen", 0), 1);
  EXPECT_FALSE(lid->activeSelf());
  // Find passes over inactive objects, so a result means that Treasure was switched on, and the
  // null for Sparkle means that it is still off.
  EXPECT_NE(engine::Find("Treasure"), nullptr);
  EXPECT_EQ(engine::Find("Sparkle"), nullptr) << "the lever is still up";
  auto* bubble = engine::FindObjectOfType<UIDialog>();
  ASSERT_NE(bubble, nullptr);
  // The text is the translation of dialogAfterUsage_key, "Thanks", and not the phrase's own
  // "Look".
  EXPECT_EQ(bubble->message->text, "It opens");
  EXPECT_EQ(engine::Prefs::GetInt("wasSay_Room_Thanks", 0), 1);

  engine::GameObject* lever = engine::Find("Lever");
  // No time has passed since the item use: the wait it causes at the chest must not hold back the
  // lever.
  for (engine::IPointerDownHandler* handler : lever->GetComponents<engine::IPointerDownHandler>())
    handler->OnPointerDown(press);
  EXPECT_EQ(quest->Checkpoints()->GetLocalSceneCheckstate("lever"), "down");
  // Both conditions of Glow's And now hold, "open" from the chest and "lever" from this press.
  EXPECT_NE(engine::Find("Sparkle"), nullptr);
}

TEST(SceneRoad, TheItemUseSoundHearsTheItemTriggerOfItsObject) {
  engine::testing::TestWorld world{quest_test::Options(engine::RegisterUiComponents)};
  ASSERT_THAT(world.LoadSceneJson(kRoom, "Room").errors, IsEmpty());
  SimpleQuest* quest = SimpleQuest::Instance();
  ItemInfo key;
  key.key = "Key";
  quest->Inventory()->itemsList.push_back(key);
  world.StepFrames(20, 0.05f);

  int heard = 0;
  // Subscribe answers whether the object has an item trigger to listen to, so the caller can tell
  // a silent object from one that was not used yet.
  EXPECT_TRUE(ItemReactSource::Subscribe(*engine::Find("Chest"), [&] { ++heard; }));
  EXPECT_FALSE(ItemReactSource::Subscribe(*engine::Find("Lid"), [&] { ++heard; })) << "no item trigger there";

  auto* slot = world.CreateWith<UIItem>("Slot");
  slot->item = quest->Inventory()->GetItemByKey("Key");
  UIInventory::Instance()->Select(slot);
  engine::PointerEventData press;
  for (engine::IPointerDownHandler* handler : engine::Find("Chest")->GetComponents<engine::IPointerDownHandler>())
    handler->OnPointerDown(press);
  // One use is heard once, although the press went to both handlers of the chest.
  EXPECT_EQ(heard, 1);
}

}  // namespace
