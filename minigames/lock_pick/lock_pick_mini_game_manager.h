// LockPickMiniGameManager: a pin lock with an upper and a lower row of pins, one of each per
// slot, opened when every pin stands at its target level ("Win", onWin, onWinAfterSec
// secAfterWin later; open for good). Pins move for timeMove seconds at moveSpeedPart and are
// judged after each move; ResetGame sends every pick home and drops the pins to rest, slot by
// slot from the last. Nothing is stored. Shown by tests/lock_pick_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "minigames/lock_pick/lock_pick_mini_game_controller.h"

class LockPickMiniGameManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> positionsForMoveUpParts;    // upper level k's height, 0 rest
  std::vector<engine::Ref<engine::Transform>> positionsForMoveDownParts;  // lower level k's height
  std::vector<engine::Ref<engine::Transform>> upParts;    // upper pins by slot
  std::vector<engine::Ref<engine::Transform>> downParts;  // lower pins by slot
  std::vector<int> upPartsPositions;    // current level of each upper pin
  std::vector<int> downPartsPositions;  // current level of each lower pin
  std::vector<int> winUpPartsPositions;
  std::vector<int> winDownPartsPositions;
  std::vector<engine::Ref<LockPickMiniGameController>> Contollers;
  float moveSpeedPart = 5.f;  // world units per second
  bool win = false;           // open for good
  engine::Event<> onWin;
  engine::Event<> onWinAfterSec;
  float secAfterWin = 1.5f;   // seconds of scaled time from onWin to onWinAfterSec
  float timeMove = 0.1f;      // seconds of one pin move
  engine::Ref<engine::GameObject> Blocker;  // shown while a pick moves

  void ResetGame();
  void CheckWin();
  // Starts the pin move for a pick standing at `slot` of its row, unless the pin is already
  // at `level` or above. Bad slots or levels are logged and skipped.
  void PushPin(bool lowerRow, int slot, int level);
  engine::Routine MovePart(engine::Ref<engine::Transform> part, engine::Ref<engine::Transform> marker, int slot, int level);
  engine::Routine MovePartD(engine::Ref<engine::Transform> part, engine::Ref<engine::Transform> marker, int slot, int level);
  engine::Routine Timer();
  engine::Routine TimerForWin();

 protected:
  void OnEnable() override;

 private:
  engine::Routine MovePin(std::vector<int>& levels, engine::Ref<engine::Transform> part,
                          engine::Ref<engine::Transform> marker, int slot, int level);
};
