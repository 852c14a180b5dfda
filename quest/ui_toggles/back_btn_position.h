// BackBtnPosition: keeps a corner button at a fixed place of the main camera's view (lower left
// or lower right) and at its recorded world scale whatever its parents' scale; checked on enable
// and every 0.5 unscaled seconds. Shown by tests/back_btn_position_test.cpp.
#pragma once

#include "engine/math/vector3.h"
#include "foundation/utils/plon_mono_behaviour.h"

class BackBtnPosition final : public PlonMonoBehaviour {
 public:
  enum class BtnPosition { Left = 0, Right = 1 };

  BtnPosition btnPostion = BtnPosition::Left;
  bool usePredefinedZ = false;
  float predefinedZ = -100.f;                  // world z used when usePredefinedZ
  engine::Vector3 origScale{-1, -1, -1};       // local scale at the first check; (-1, -1, -1): not yet
  engine::Vector3 lastWorldPos;                // world position after the last check
  float lastCheck = 0;                         // unscaled seconds

  void SetPos();
  void SetScale();
  void CheckPos();

 protected:
  void OnEnable() override { CheckPos(); }
  void Update() override;
};
