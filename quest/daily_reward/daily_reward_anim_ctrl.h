// DailyRewardAnimCtrl: the reward animation object. Its default clip plays in unscaled time; the
// clip's MoveItem event flies `item` to the hint button's "RewardAnimMoveTarget" (else the right
// edge of the screen), shrinking it; on landing the reward is granted and the object goes.
// Main thread. Shown by tests/daily_reward_test.cpp.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "foundation/anim/play_anim.h"

class DailyRewardAnimCtrl final : public PlayAnim {
 public:
  engine::Ref<engine::Transform> item;                     // what flies
  float animTime = 1.f;                                    // seconds of real time of the flight
  std::string moveTargetOnUIName = "RewardAnimMoveTarget";  // looked up below the hint button
  engine::Coroutine moveRoutine;

  void MoveItem();

 protected:
  void OnEnable() override;

 private:
  engine::Vector3 Target() const;
  engine::Routine Fly(engine::Vector3 target);
};
