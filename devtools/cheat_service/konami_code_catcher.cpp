/*
 * Turns presses of a finger or of mouse button 0 into gestures and compares the latest ones with
 * the set sequence. Update watches for the start and end of a press, Classify names the move
 * between them, and Add slides the window and checks it.
 */
#include "devtools/cheat_service/konami_code_catcher.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/input/input.h"

namespace Quor_common::Cheats::Core {
namespace {

constexpr std::size_t kHeld = 10;

bool PointerPressed() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    // An ended or canceled touch can still be listed, so it has to count as lifted for the release
    // to be noticed.
    engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return true;
  }
  return engine::Input::GetMouseButton(0);
}

engine::Vector2 PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  engine::Vector3 mouse = engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

}  // namespace

void KonamiCodeCatcher::Start() {
  if (!_cheatService) _cheatService = CheatService::FromAppContainer();
  // Integer division: a 1920 by 1080 screen gives 1920 / 5 = 384 pixels.
  _minSwypeDistance = std::max(engine::Screen::width(), engine::Screen::height()) / 5;
}

SwypeType KonamiCodeCatcher::Classify(engine::Vector2 start, engine::Vector2 end, int threshold) {
  const engine::Vector2 d{end.x - start.x, end.y - start.y};
  const auto t = static_cast<float>(threshold);
  if (d.magnitude() < t) return SwypeType::Tap;
  // With a threshold of 100, a move of (80, 80) is about 113 long and so no tap, yet neither axis
  // passes 100 and the result is None. A move of (150, 150) gives Right, because x is tested
  // before y.
  if (d.x > t) return SwypeType::Right;
  if (d.y > t) return SwypeType::Up;
  if (-d.x > t) return SwypeType::Left;
  if (-d.y > t) return SwypeType::Down;
  return SwypeType::None;
}

void KonamiCodeCatcher::Update() {
  const bool pressed = PointerPressed();
  if (pressed && !_lastPressedState) {
    _lastMousePosition = PointerPosition();
  } else if (!pressed && _lastPressedState) {
    SwypeType swype = Classify(_lastMousePosition, PointerPosition(), _minSwypeDistance);
    if (swype != SwypeType::None) Add(swype);
  }
  _lastPressedState = pressed;
}

void KonamiCodeCatcher::Add(SwypeType swype) {
  _swypes.push_back(swype);
  if (_swypes.size() > kHeld) _swypes.erase(_swypes.begin());
  // A configured sequence of a length other than ten cannot match. The window is not emptied after
  // a match; the next gesture pushes out the oldest one.
  if (_swypes.size() == kHeld && _swypes == _konameCodeSwypes) EnableCheats();
}

void KonamiCodeCatcher::EnableCheats() {
  if (_cheatService) _cheatService->Toggle();
}

}  // namespace Quor_common::Cheats::Core
