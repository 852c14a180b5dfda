// AlternateClicks: a picture with right and wrong spots. A tap on a right spot shows its mark
// (first child) and disables it; a tap on a wrong spot clears every mark. With every right spot
// marked, all spots go off, the back button hides for good and OnWin fires 1 s later.
// Shown by tests/tap_patterns_test.cpp.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "services/sound/play_sound.h"

class AlternateClicks : public engine::Behaviour {
 public:
  // Tap receiver attached to each spot at start.
  class Button : public engine::Behaviour, public engine::IPointerDownHandler {
   public:
    engine::Ref<AlternateClicks> manager;
    bool trueBtn = false;  // a right spot

    void OnPointerDown(engine::PointerEventData& eventData) override;
  };

  std::vector<engine::Ref<engine::GameObject>> TrueButtons;  // polygon collider and a mark child each
  std::vector<engine::Ref<engine::GameObject>> FailButtons;
  engine::Event<> OnWin;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<PlaySound> playSound;  // optional; its set "rand" plays at every tap

  void ResetGame();
  void Check();

 protected:
  void Start() override;

 private:
  void Tapped(Button& spot);
  engine::Routine Timer();
};
