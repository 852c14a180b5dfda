// ColorsManager: the flush control and judge of the colour-mixing puzzle. A press plays its
// animation, whose bound events call SmokeAll and ResetGame; ResetGame judges the six vessels
// before emptying them, and a win switches Blocker on and fires EventWin 2 s later.
// Shown by tests/colour_mixing_test.cpp.
#pragma once

#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"

class HoleLiquid;

class ColorsManager : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::vector<engine::Color> colors;              // the 17 mix colours, palette indices 0..16
  std::vector<engine::Ref<HoleLiquid>> holes;     // the six vessels in target order
  engine::Ref<engine::Animation> animation;       // played at every press
  engine::Ref<engine::GameObject> Blocker;        // on at a win, never off again
  engine::Event<> EventWin;                       // 2 s of scaled time after a win

  // Sorts the vessel's slots, looks its key up and sets its colour and right mark.
  void Check(HoleLiquid& hole);
  void CheckAllHoles();
  void onWin();
  void ResetGame();
  void SmokeAll();
  void SaveAll();

  void OnPointerDown(engine::PointerEventData& eventData) override;

 private:
  engine::Routine Timer();
};
