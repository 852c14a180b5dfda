// TvColorsMiniGameTubmler: a knob of the television puzzle, a rotary dial that stores nothing.
// It reports its state at its first enable and on every change while it turns, painting its
// layer of the selected pixel in the target colour inside its zone and dimmed outside; the
// pixel's number brightens once all three layers match. Shown by tests/tv_colors_test.cpp.
#pragma once

#include <string>

#include "engine/core/reflect/event.h"
#include "engine/input/pointer_events.h"
#include "engine/math/color.h"
#include "minigames/knobs_shared/rotary_knob.h"
#include "minigames/tv_tumblers/tv_colors_mini_game.h"

class TvColorsMiniGameTubmler : public RotaryKnob,
                                public engine::IPointerDownHandler,
                                public engine::IDragHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerExitHandler {
 public:
  enum class Charger { Color = 0, White = 1, Number = 2 };

  static constexpr float kLockedAlpha = 0.8f;        // colour and white layers outside the zone
  static constexpr float kLockedNumberAlpha = 0.1f;  // the number layer outside the zone
  static constexpr float kBrightenTime = 0.5f;       // seconds at most
  static constexpr float kBrightenStep = 0.05f;      // alpha per frame

  engine::Ref<TvColorsMiniGame> manager;
  Charger charger = Charger::Color;  // the layer this tumbler drives
  std::string id;                    // not used for storage
  float unlockAngle = 0.f;           // degrees, centre of the zone
  float unlockAngleGap = 0.f;        // degrees, full width of the zone
  float secondUnlockAngleAddition = 0.f;  // degrees; not 0: also test angle + this
  engine::Event<bool> LockChange;         // locked
  engine::Event<> Unlocked;
  engine::Event<> Locked;

  TvColorsMiniGameTubmler() : RotaryKnob(TurningSound::Played) {}

  bool IsValidAngle(float angle) const override;
  void AddAngle(float angle) override;
  void UpdateLockState();
  void FireEvents();
  // Brightens the number layer of the pixel completed now from `colour` towards `intensivety`.
  engine::Routine ChangeColor(engine::Color colour, float intensivety);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  // Reports the state it starts in.
  void OnInitialized(float angle) override;
  void Update() override;

 private:
  void Paint(TvColorsMiniGame::PixelTv& pixel);
  engine::Routine Brighten(engine::Ref<engine::SpriteRenderer> number, engine::Color colour, float intensivety);

  float _startRotation = 0.f;  // degrees that drags and increments are measured from
};
