// Every family of the lock puzzles read from scene data: settings, references, records, enum
// values and event bindings by their scene names, without a load error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "minigames/clock_timer/clock_checker.h"
#include "minigames/clock_timer/digit_clock.h"
#include "minigames/clock_timer/timer.h"
#include "minigames/clock_timer/touch_screen_keyboard_activator.h"
#include "minigames/keypads/button_password_activate.h"
#include "minigames/keypads/code_lock.h"
#include "minigames/keypads/hand_controller.h"
#include "minigames/keypads/tests/puzzle_world.h"
#include "minigames/lock_pick/lock_pick_mini_game_manager.h"
#include "minigames/recipe_puzzles/mokeys_mini_game.h"
#include "minigames/recipe_puzzles/scales_mini_game.h"
#include "minigames/safe_slot/safe_mini_game_manager.h"
#include "minigames/tilt_maze/canister_mini_game.h"
#include "minigames/tilt_maze/hose_mini_game_manager.h"
#include "minigames/tv_tumblers/tv_colors_mini_game_tubmler.h"

namespace {

// Takes what the bound calls pass it.
class Journal : public engine::Behaviour {
 public:
  // Static, so the test can read the notes without holding the component that the loader creates.
  // It also means they outlive the world and have to be cleared by hand.
  static inline std::vector<std::string> notes;
  // Called through event bindings in the scene, with the text given there as "arg".
  void Note(std::string text) { notes.push_back(std::move(text)); }
};

// Finds the object by its scene path and the component by type. A miss throws with the path in the
// message, so the test fails there and names the object, and callers can use the result without a
// null check.
template <class T>
T* Get(const char* path) {
  engine::GameObject* o = engine::Find(path);
  T* found = o ? o->GetComponent<T>() : nullptr;
  if (!found) throw std::runtime_error(std::string("nothing found at ") + path);
  return found;
}

// Loads one scene that holds components from every puzzle family, then samples a field or two of
// many of them, each picked for a different kind of value: numbers, vectors, colours, enums,
// references and nested records. The last part fires two events to show that bindings work as well
// as load.
TEST(LocksSceneData, EveryFamilyLoadsByItsSceneNames) {
  locks_test::PuzzleWorld world;
  // Has to come before the load, because the scene names this type and binds calls to its
  // operation.
  world.registry().Add<Journal>("LocksJournal").Operation("Note", &Journal::Note);
  // Notes from an earlier run in the same process would break the exact comparison at the end.
  Journal::notes.clear();
  // Objects and components share one range of ids, and references are written as these ids. Object
  // 1 fills the many references whose target does not matter to the test, while component 2 is the
  // journal that bound events call. Some references point to ids that appear further down, such as
  // the soldier 15 used by the hand controller, so the loader must resolve them after reading the
  // whole scene. A binding passes its fixed "arg", except the clock's TimeChange, which is marked
  // dynamic and has none.
  auto built = world.LoadSceneJson(R"({"objects": [
    {"id": 1, "name": "Dummy"},
    {"id": 50, "name": "J", "components": [{"type": "LocksJournal", "id": 2}]},
    {"id": 3, "name": "Digit", "components": [{"type": "DigitNumber", "id": 4, "fields": {"value": 7, "T": 1, "B": 1, "TR": 1,
      "TL": 1, "M": 1, "BL": 1, "BR": 1}}]},
    {"id": 5, "name": "Clock", "components": [{"type": "DigitClock", "id": 6, "fields": {"saveInPrefs": true, "prefsKey": "k",
      "hour10Digit": 4, "hour01Digit": 4, "minute10Digit": 4, "minute01Digit": 4,
      "TimeChange": [{"target": 8, "call": "OnTimeChange", "dynamic": true}]}},
     {"type": "ClockChecker", "id": 8, "fields": {"minTime": [0, 0], "maxTime": [8, 0], "invertedRage": false,
      "OnTargetTime": [{"target": 2, "call": "Note", "arg": "time"}]}}]},
    {"id": 9, "name": "Timer", "components": [{"type": "Timer", "id": 10, "fields": {"coroutineOwner": 2, "seconds": 3,
      "startOnEnable": false, "resetOnDisable": false, "spriteRenderers": [], "sprites": [], "onTimeEnd": [], "onTick": []}},
     {"type": "IntIncremeter", "fields": {"value": 1, "delta": 2, "maxValue": 5, "OnChange": []}},
     {"type": "TouchScreenKeyboardActivator", "id": 11, "fields": {"expectedText": "42", "OnShow": [], "OnHide": [], "OnValidInput": [],
      "OnInvalidInput": [], "keyboardType": "PhonePad", "textPlaceholder": "?", "defaultText": "", "autocorrection": true,
      "multiline": false, "secure": true, "alert": false, "characterLimit": "ExpectedTextLenght", "customLimit": 3}}]},
    {"id": 12, "name": "Pad", "components": [{"type": "CodeLock", "id": 13, "fields": {"onWin": [], "onBad": [], "numbers": [1],
      "winText": "0", "winText_2": "1", "maxLenght": 1, "changeColorWhenPress": true, "customLetter": false}},
     {"type": "ButtonPasswordActivate", "fields": {"onWin": [], "onBad": [], "btnEnter": 1, "numbers": [], "winText": "", "winText_2": "",
      "maxLenght": 2, "changeColorWhenPress": true}},
     {"type": "AlternateClicks", "fields": {"TrueButtons": [], "FailButtons": [], "OnWin": [], "backBtn": 1}},
     {"type": "SimultaneousPressing", "fields": {"EventOnPressedAll": [], "objectForClick": []}},
     {"type": "HandController", "fields": {"moveTime": 0.3, "handAnimTransform": 1, "hurtBehaviour_soldier1": 15,
      "onAllSoldiersDefeted": [], "soldiersCount": 1}}]},
    {"id": 14, "name": "Soldier", "components": [{"type": "ActionBehaviour", "id": 15}]},
    {"id": 16, "name": "Lock", "components": [{"type": "LockPickMiniGameManager", "id": 17, "fields": {"positionsForMoveUpParts": [1],
      "positionsForMoveDownParts": [1], "upParts": [1], "downParts": [1], "upPartsPositions": [0], "downPartsPositions": [0],
      "winUpPartsPositions": [1], "winDownPartsPositions": [0], "Contollers": [19], "moveSpeedPart": 4, "win": false, "onWin": [],
      "onWinAfterSec": [], "secAfterWin": 1, "timeMove": 0.2, "Blocker": 1}}]},
    {"id": 18, "name": "Pick", "components": [{"type": "BoxCollider2D", "id": 20}, {"type": "AudioSource", "id": 21},
     {"type": "LockPickMiniGameController", "id": 19, "fields": {"manager": 17, "PositionsForMove": [1], "curPos": 0,
      "curPosForMove": 1, "moveSpeed": 4, "timeMove": 0.4, "collider": 20, "strengthUpPart": 2, "isBig": false, "isDown": true,
      "failSound": 21}}]},
    {"id": 22, "name": "Safe", "components": [{"type": "SafeMiniGameManager", "id": 23, "fields": {"downPuzzles": [25],
      "MasterKeyPositions": [1], "MasterKey": 1, "posDownMasterKey": 1, "winPassword": "1", "backBtn": 1, "onWin": [],
      "MoveSound1": 21, "MoveSound2": 21}}]},
    {"id": 24, "name": "Piece", "components": [{"type": "SafeMiniGamePuzzle", "id": 25, "fields": {"Manager": 23,
      "nowSelectSprite": 1, "truePositionSprite": 1, "key": 1, "currKey": 1}}]},
    {"id": 26, "name": "Lab", "components": [{"type": "Animation", "id": 27}, {"type": "himLabGame", "fields": {"animation": 27,
      "red": 1, "items": [29], "curKey": "", "OnWin": [{"target": 2, "call": "Note", "arg": "lab"}], "Hint": 1}},
     {"type": "himLabItem", "id": 29}]},
    {"id": 30, "name": "Figures", "components": [{"type": "MokeysMiniGameManager", "id": 31, "fields": {"monkeys": [32],
      "winKey": "4", "withChildrens": true, "OnWin": []}},
     {"type": "MokeysMiniGameMonkey", "id": 32, "fields": {"Manager": 31, "childrenMonkey": 1, "myKey": 4}}]},
    {"id": 33, "name": "Pairs", "components": [{"type": "NeuronsGame", "id": 34, "fields": {"NeuronsList": [35], "onWin": []}},
     {"type": "NeuronObj", "id": 35, "fields": {"manager": 34, "id": "a", "myNeighbors": [35], "particle": []}}]},
    {"id": 36, "name": "Scales", "components": [{"type": "ScalesMiniGame", "fields": {"GreenPowderNumb": 0.25,
      "YellowPowderNumb": 0.5, "forWinNumb": 1, "green": [1], "yellow": [], "onFail": [], "onWin": []}}]},
    {"id": 37, "name": "Ball", "components": [{"type": "Rigidbody2D", "id": 38}, {"type": "HorseMiniGameBounceController", "fields": {
      "enableAccel": true, "speed": 3, "coef": 5, "rb": 38, "buttons": [], "origTimer": 10, "curTime": 10, "backBtn": 1,
      "onWin": [], "parent": 1}}]},
    {"id": 39, "name": "Pump", "components": [{"type": "HoseMiniGameManager", "fields": {"runner": 1, "upMax": 1, "downMax": 1,
      "movespeedRunner": 0.3, "handleCollider": 20, "delay": 0.4, "speed": 0.6, "handle1": 1, "handle2": 1, "timeForWin": 4,
      "handleMoveSound": [], "Blocker": 1, "onUpZone": [], "onDownZone": [], "onWin": []}},
     {"type": "CanisterMiniGame", "fields": {"positionsForGas": [1], "gas": 1, "onWin": [], "backBtn": 1, "onClickCollider": 1}},
     {"type": "BurnerMiniGame", "fields": {"burner": 1, "animation": 27, "sound": 21}}]},
    {"id": 40, "name": "Tv", "components": [{"type": "TvColorsMiniGame", "id": 41, "fields": {"animation": 27, "pixelBtns": [1],
      "Pixels": [{"Selected": 1, "MyGroupControllers": 1, "winColor": [1, 0, 0, 1], "winWhite": [1, 1, 1, 1],
      "winNumber": [0, 0, 1, 0.5], "oldNumber": [0, 0, 0, 0]}], "curPixel": {"Selected": 1}, "Unlocked": [],
      "colorsMiniGameTubmler": [42]}},
     {"type": "TvColorsMiniGameTubmler", "id": 42, "fields": {"manager": 41, "charger": "Number", "id": "t", "unlockAngle": 30,
      "unlockAngleGap": 10, "secondUnlockAngleAddition": 0, "trackPointer": false, "rotationSound": 21,
      "LockChange": [], "Unlocked": [{"target": 2, "call": "Note", "arg": "tv"}], "Locked": []}}]}]})");
  // Checked first, since a misspelt field or type name should show up here with the loader's own
  // message before any lookup fails.
  EXPECT_THAT(built.errors, ::testing::IsEmpty());
  EXPECT_EQ(Get<DigitNumber>("Digit")->value, 7);
  // The two-number array [8, 0] becomes an integer vector, hours first.
  EXPECT_EQ(Get<ClockChecker>("Clock")->maxTime, (engine::Vector2Int{8, 0}));
  // The id 2 belongs to the journal component, not to its object J, so this shows a reference to a
  // component of another object.
  EXPECT_EQ(Get<Timer>("Timer")->coroutineOwner.get(), Get<Journal>("J"));
  auto* keyboard = Get<TouchScreenKeyboardActivator>("Timer");
  // Enums are written in the scene by name, so both checks depend on the registered strings,
  // including the spelling "Lenght".
  EXPECT_EQ(keyboard->keyboardType, engine::TouchScreenKeyboardType::PhonePad);
  EXPECT_EQ(keyboard->characterLimit, TouchScreenKeyboardActivator::Limit::ExpectedTextLenght);
  // A forward reference: the soldier is defined after the pad that points to it.
  EXPECT_EQ(Get<HandController>("Pad")->hurtBehaviour_soldier1.get(), Get<ActionBehaviour>("Soldier"));
  EXPECT_TRUE(Get<LockPickMiniGameController>("Pick")->isDown);
  // The safe lists the piece and the piece names the safe, so this pair refers to each other in a
  // circle.
  EXPECT_EQ(Get<SafeMiniGamePuzzle>("Piece")->Manager.get(), Get<SafeMiniGameManager>("Safe"));
  // A plain number here, while the manager's winKey is the string "4".
  EXPECT_EQ(Get<MokeysMiniGameMonkey>("Figures")->myKey, 4);
  EXPECT_FLOAT_EQ(Get<ScalesMiniGame>("Scales")->YellowPowderNumb, 0.5f);
  // 0.4 has no exact binary form, hence the comparison with a float tolerance.
  EXPECT_FLOAT_EQ(Get<HoseMiniGameManager>("Pump")->delay, 0.4f);
  auto* tv = Get<TvColorsMiniGame>("Tv");
  // Stops the test when the record is missing, because the next check indexes the first element.
  ASSERT_EQ(tv->Pixels.size(), 1u);
  // Reaches into a record inside a list and covers all four channels, alpha 0.5 included.
  EXPECT_EQ(tv->Pixels[0].winNumber, (engine::Color{0.f, 0.f, 1.f, 0.5f}));
  // This enum is nested in its component class and is also read by name.
  EXPECT_EQ(Get<TvColorsMiniGameTubmler>("Tv")->charger, TvColorsMiniGameTubmler::Charger::Number);

  // TimeChange passes the time to the ClockChecker on the same object. Both 7:30 and 0:00 lie
  // within the range from 0:00 to 8:00, and invertedRage is false, so OnTargetTime writes "time".
  Get<DigitClock>("Clock")->SetTime({7, 30});  // one digit for all four: it reads 00:00
  // A turn of 30 matches the unlockAngle of 30 set in the scene, so Unlocked writes "tv".
  Get<TvColorsMiniGameTubmler>("Tv")->AddAngle(30);
  // The match is exact and ordered: each event fired once, the clock first. The "lab" binding on
  // OnWin was loaded too but must stay silent, since nothing in the test plays that game.
  EXPECT_THAT(Journal::notes, ::testing::ElementsAre("time", "tv"));
}

}  // namespace
