/*
 * Turns the dial and translates its angle into a locked or unlocked state, which colours one layer
 * of the manager's current pixel. A turn goes through AddAngle to UpdateLockState, and only a
 * change of state reaches FireEvents, which paints first, then notifies listeners, then checks the
 * whole pixel. The three tumblers of a pixel share no state of their own: they meet in the layer
 * colours, which the completeness check compares with the targets.
 */
#include "minigames/tv_tumblers/tv_colors_mini_game_tubmler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "foundation/utils/plon_utils.h"

// Fires without a change of state, because UpdateLockState would stay silent if the dial starts in
// the state _locked already holds.
void TvColorsMiniGameTubmler::OnInitialized(float angle) {
  _startRotation = angle;
  FireEvents();
}

bool TvColorsMiniGameTubmler::IsValidAngle(float angle) const {
  return InUnlockRange(angle, unlockAngle, unlockAngleGap, secondUnlockAngleAddition);
}

void TvColorsMiniGameTubmler::AddAngle(float angle) {
  if (!_initialized) return;
  const float target = _startRotation + angle;
  PitchToTurnSpeed(target);
  transform().SetLocalEulerAngles({0.f, 0.f, target});
  UpdateLockState();
}

void TvColorsMiniGameTubmler::UpdateLockState() {
  const float a = CurrentAngle();
  const bool locked = !IsValidAngle(a);
  if (locked != _locked) {
    _locked = locked;
    FireEvents();
  }
  // With no pointer tracked each increment builds on the last: from 30, AddAngle(10) twice gives
  // 40, then 50. During a drag the base stays put, so the same two calls both give 40.
  if (!trackPointer) _startRotation = a;
}

void TvColorsMiniGameTubmler::Paint(TvColorsMiniGame::PixelTv& pixel) {
  engine::SpriteRenderer* layer = nullptr;
  engine::Color target;
  float dimmed = kLockedAlpha;
  switch (charger) {
    case Charger::Color:
      layer = pixel.Color.get();
      target = pixel.winColor;
      break;
    case Charger::White:
      layer = pixel.White.get();
      target = pixel.winWhite;
      break;
    case Charger::Number:
      layer = pixel.Number.get();
      target = pixel.winNumber;
      dimmed = kLockedNumberAlpha;
      break;
  }
  if (!layer) return;
  // Locking changes only the alpha and keeps the hue, while unlocking copies the whole target, so
  // the exact colour comparison in FireEvents can succeed.
  if (_locked)
    layer->color.a = dimmed;
  else
    layer->color = target;
}

void TvColorsMiniGameTubmler::FireEvents() {
  if (manager) Paint(manager->CurrentPixel());
  (_locked ? Locked : Unlocked).Invoke();
  LockChange.Invoke(_locked);
  if (!manager) return;
  // Looked up again because the listeners just called may have changed the selection.
  TvColorsMiniGame::PixelTv& pixel = manager->CurrentPixel();
  const bool complete = pixel.Color && pixel.White && pixel.Number && pixel.Color->color == pixel.winColor &&
                        pixel.White->color == pixel.winWhite && pixel.Number->color == pixel.winNumber;
  if (complete) {
    pixel.oldNumber = pixel.Number->color;
    StartCoroutine(Brighten(pixel.Number, pixel.oldNumber, 1.f));
  } else if (charger != Charger::Number && pixel.Number) {
    // A colour or white tumbler that leaves the pixel incomplete puts the number back to its
    // stored colour, undoing an earlier brightening. The number tumbler is excluded, as this would
    // overwrite what it has just painted.
    pixel.Number->color = pixel.oldNumber;
  }
}

engine::Routine TvColorsMiniGameTubmler::ChangeColor(engine::Color colour, float intensivety) {
  engine::Ref<engine::SpriteRenderer> number = manager ? manager->CurrentPixel().Number : nullptr;
  return Brighten(number, colour, intensivety);
}

// The renderer is passed in, so selecting another pixel midway does not redirect the fade. It
// stops at the alpha goal or the time limit, whichever comes first: from 0.5 to 1 takes about 10
// frames, but at 10 frames a second it ends after about 5, near 0.75.
engine::Routine TvColorsMiniGameTubmler::Brighten(engine::Ref<engine::SpriteRenderer> number, engine::Color colour,
                                                  float intensivety) {
  const float end = engine::Time::time() + kBrightenTime;
  while (true) {
    co_await engine::NextFrame();
    colour.a += kBrightenStep;
    if (number) number->color = colour;
    if (colour.a >= intensivety || engine::Time::time() >= end) co_return;
  }
}

void TvColorsMiniGameTubmler::OnPointerDown(engine::PointerEventData& eventData) {
  const float start = PlonUtils::RollValueF(CurrentAngle(), -180.f, 180.f);
  // The base angle is replaced only if TakePointer accepts the press, so a refused one cannot
  // shift a drag in progress.
  if (TakePointer(eventData)) _startRotation = start;
}

void TvColorsMiniGameTubmler::OnDrag(engine::PointerEventData& eventData) { DragHeldPointer(eventData, true); }

void TvColorsMiniGameTubmler::OnPointerUp(engine::PointerEventData& eventData) { PointerProcessingEnd(eventData.pointerId); }

void TvColorsMiniGameTubmler::OnPointerExit(engine::PointerEventData& eventData) {
  if (trackPointerExit && trackPointer) PointerProcessingEnd(eventData.pointerId);
}

void TvColorsMiniGameTubmler::Update() { UpdateRotationSound(); }
