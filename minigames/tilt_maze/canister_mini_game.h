// CanisterMiniGame: the gauge. Each FillGas moves the fill to the mark of the current level at
// 0.25 units per second and then raises the level; after the last mark the tap area and the
// back button hide and onWin fires. A fill with no mark left is logged and ends.
// Shown by tests/pump_gauge_burner_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"

class CanisterMiniGame : public engine::Behaviour {
 public:
  static constexpr float kFillSpeed = 0.25f;  // world units per second

  std::vector<engine::Ref<engine::Transform>> positionsForGas;  // level marks, in filling order
  int gasLevel = 0;  // levels reached
  engine::Ref<engine::Transform> gas;
  engine::Event<> onWin;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::GameObject> onClickCollider;  // the tap area that calls FillGas

  void FillGas();
  void offColliders();
  void CheckOnFullGas();
  engine::Routine MoveGas();
};
