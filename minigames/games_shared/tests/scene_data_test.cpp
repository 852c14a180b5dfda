/*
 * Loads scene JSON into a fresh test world and checks what arrives on the components. The first
 * test takes a whole scene whose objects refer to one another by id, then finds objects by name
 * and reads their lists, nested records and event bindings. The second gives one component two bad
 * fields and checks both the errors and the values left behind. No frame is stepped and no finger
 * moves, so the results come from loading alone.
 */
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "minigames/colour_mixing/bottle_drag.h"
#include "minigames/colour_mixing/colors_manager.h"
#include "minigames/colour_mixing/hole_liquid.h"
#include "minigames/games_shared/tests/games_fixture.h"
#include "minigames/saw_wood/saw_mini_game_controller.h"

namespace {

// Every component of the drag and cutting games, as a scene file places it, with its references,
// records and event bindings.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Flush", "components": [{"type": "ColorsManager", "fields": {
      "colors": [[1, 0, 0, 1], [0, 1, 0, 1]], "holes": [2], "Blocker": 3,
      "EventWin": [{"target": 3, "call": "SetActive", "arg": false}]}}]},
  {"id": 2, "name": "posForLiquidA", "components": [{"type": "HoleLiquid", "fields": {
      "manager": 1, "level": 0, "Liquid": [], "Blicks": [], "colors": [0, 4, 4, 4], "delay": 0.5}},
      {"type": "BoxCollider2D"}]},
  {"id": 3, "name": "Blocker", "active": false},
  {"id": 4, "name": "Bottle", "components": [{"type": "BottleDrag", "fields": {
      "manager": 1, "Blocker": 3, "colorCode": 2, "StartCast": 4, "EndCast": 4}}]},
  {"id": 5, "name": "Game", "components": [{"type": "LightersRoseMiniGameManager", "fields": {
      "lighters": [6], "countForWin": 1, "onWin": [{"target": 5, "type": "LightersRoseMiniGameManager", "call": "onWinFunc"}]}}]},
  {"id": 6, "name": "Roach", "components": [{"type": "lighterDraggble", "fields": {"Manager": 5, "SpeedRoach": 2, "secondToLeave": 3}},
      {"type": "RoachAnimMoveTo", "fields": {"MovePos": 5, "RoachRotateZ": 45, "SpeedRoach": 1}}],
   "children": [{"id": 7, "name": "Feeler", "components": [{"type": "lighterRoach", "fields": {"parrentRoach": 6}}]}]},
  {"id": 8, "name": "Saw", "components": [{"type": "SawMiniGameController", "fields": {
      "posForRaycast": 8, "downPos": 8, "minX": -1, "maxX": 1,
      "SawPoitns": [{"curPoint": 0, "Points": [8, 8, 8], "spriteOrderToChangeSaw": 4, "hp": 3,
                     "woodSaw": [{"target": 8, "type": "SawMiniGameController", "call": "CheckOnWin"}]}]}}]},
  {"id": 9, "name": "Plank", "components": [{"type": "WoodMiniGameAccelerometer", "fields": {"sawController": 8, "speed": 2}},
      {"type": "WoodMiniGameWithoutAccel", "fields": {"sawController": 8, "minX": -2, "maxX": 2}}]},
  {"id": 10, "name": "Secateurs", "components": [{"type": "SecatorMiniGame", "fields": {
      "secatorHand": 10, "countFoliages": 2, "moveSpeedMove": 3}}]},
  {"id": 11, "name": "Chess", "components": [{"type": "ChessMiniGameManager", "fields": {"FerzList": [12], "Blocker": 3}}]},
  {"id": 12, "name": "Queen", "components": [{"type": "ChessMiniGameFerzControll", "fields": {"Manager": 11, "center": 12}}],
   "children": [{"id": 13, "name": "ColliderForContacts", "components": [{"type": "ChessMiniGameFerzColliderCheck"}]}]},
  {"id": 14, "name": "Hair", "components": [{"type": "HairMiniGameManager", "fields": {"Hairs": [3], "HairsLevel0": [15]}}]},
  {"id": 15, "name": "Curl", "components": [{"type": "HairMiniGameCurl", "fields": {"boneForMove": 15, "myCollider": 15, "speed": 0.3}}]},
  {"id": 16, "name": "Brush", "components": [{"type": "HairMiniGameHairbrush", "fields": {"manager": 14}}]},
  {"id": 17, "name": "Pen", "components": [{"type": "LineRenderer"}, {"type": "DragLinePointToPoint", "fields": {
      "lineRenderer": 17, "Positions": [17]}}]},
  {"id": 18, "name": "Mop", "components": [{"type": "MopMiniGameController", "fields": {"zoneLimit": 3, "splats": [3], "splatHp": 1}}]},
  {"id": 19, "name": "Light", "components": [{"type": "LightMiniGame", "fields": {"x": 1, "y": 2}}]}
]})";

// References are written as ids and may point forward: "holes": [2] on Flush must arrive as the
// HoleLiquid of object 2, which stands later in the scene. Object 3 is inactive and still serves
// as a target for fields and bindings.
TEST(DragGamesSceneData, EveryGameLoadsFromSceneDataWithItsBindings) {
  engine::testing::TestWorld world(games_test::Options());
  auto built = world.LoadSceneJson(kScene, "Games");
  // The message reads errors.front() only when the assertion fails, that is, when the list has an
  // entry. Stopping here also keeps a failed load away from the component pointers below, which
  // are used without a null check.
  ASSERT_TRUE(built.errors.empty()) << built.errors.front();
  auto* manager = engine::Find("Flush")->GetComponent<ColorsManager>();
  ASSERT_EQ(manager->holes.size(), 1u);
  EXPECT_EQ(manager->EventWin.GetPersistentEventCount(), 1);
  // The four values must come through in order, the 0 first, although the Liquid and Blicks lists
  // beside them are empty.
  EXPECT_EQ(manager->holes[0]->colors, (std::vector<int>{0, 4, 4, 4}));
  auto* saw = engine::Find("Saw")->GetComponent<SawMiniGameController>();
  // SawPoitns is a list of records, so the checks go one level deeper: the record's own number and
  // the event inside it with its single binding.
  ASSERT_EQ(saw->SawPoitns.size(), 1u);
  EXPECT_EQ(saw->SawPoitns[0].hp, 3);
  EXPECT_EQ(saw->SawPoitns[0].woodSaw.GetPersistentEventCount(), 1);
}

// Bad values are reported without stopping the object from loading. Three colours instead of four
// and a level of 7 make two errors, yet the HoleLiquid can be found and holds four slots of 4 and
// level 0.
TEST(DragGamesSceneData, AVesselOfOtherThanFourSlotsIsAnError) {
  engine::testing::TestWorld world(games_test::Options());
  auto built = world.LoadSceneJson(R"({"objects": [{"id": 1, "name": "posForLiquidA", "components": [
      {"type": "HoleLiquid", "fields": {"colors": [0, 4, 4], "level": 7}}]}]})",
                                   "Games");
  ASSERT_EQ(built.errors.size(), 2u);
  auto* hole = engine::Find("posForLiquidA")->GetComponent<HoleLiquid>();
  // The short list is dropped whole: keeping its leading 0 would have given {0, 4, 4, 4}.
  EXPECT_EQ(hole->colors, (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(hole->level, 0);
}

}  // namespace
