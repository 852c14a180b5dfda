// LightersRoseMiniGameManager: the roach game. Each release of a roach runs Check: once
// countForWin roaches are under the glass together the game is won (every roach stops reacting,
// onWin fires), and when exactly that many are there they are attached to the glass. The solved
// state, "MiniGameLighter" = 1, is written by onWinFunc. Shown by tests/roaches_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class lighterDraggble;

class LightersRoseMiniGameManager : public engine::Behaviour {
 public:
  static constexpr const char* kSolvedKey = "MiniGameLighter";

  std::vector<engine::Ref<lighterDraggble>> lighters;     // the roaches
  int countForWin = 1;                                    // roaches under the glass at once to win
  engine::Event<> onWin;
  engine::Event<> onEnable;                               // at every enabling
  engine::Ref<engine::Transform> parrentToPosUnderGlass;  // parent of the roaches under the glass at the win
  engine::Ref<engine::Transform> positionToLeave;         // where escaping roaches run
  engine::Vector3 positionToLeaveVector;                  // its position, taken when the manager starts
  bool winGame = false;                                   // won, or closed by GoToStartPos

  void Check();
  void OnWin();
  void OffAllColliders();
  void onWinFunc();
  void ResetIfBackBtn();
  void GoToStartPos();

 protected:
  void OnEnable() override;
  void Start() override;
};
