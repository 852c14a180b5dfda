// ScalesMiniGame: bound calls add portions of green or yellow powder to a scale; the weight is
// kept rounded to two decimals (ties to even) and shown in the device culture's number form.
// CheckOnWin fires onFail above the target and onWin exactly on it. Shown by tests/scales_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/ui/text.h"

class ScalesMiniGame : public engine::Behaviour {
 public:
  float GreenPowderNumb = 0.f;   // weight of one green portion
  float YellowPowderNumb = 0.f;  // weight of one yellow portion
  float forWinNumb = 0.f;        // the target weight
  engine::Ref<engine::Text> text;
  float curNumb = 0.f;  // the weight on the scale
  std::vector<engine::Ref<engine::GameObject>> green;   // the visible portions
  std::vector<engine::Ref<engine::GameObject>> yellow;
  engine::Event<> onFail;
  engine::Event<> onWin;

  void AddGreen() { Add(green, GreenPowderNumb); }
  void AddYellow() { Add(yellow, YellowPowderNumb); }
  void ClearNumb();
  void ClearPowder();
  void CheckOnWin();

 private:
  void Add(std::vector<engine::Ref<engine::GameObject>>& portions, float weight);
};
