/*
 * Folds a frame's events into touches, one mouse button and keys that can be polled. BeginFrame
 * must run before the frame's first Apply, because it clears the changed flags that make Apply
 * refuse further events. A refused event has to be offered again next frame, ahead of newer ones,
 * or presses and releases would swap order. Finger 0 drives the mouse button and position along
 * with its own touch.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/input/pointer_events.h"

namespace engine {

void InputState::BeginFrame() {
  // Ended and canceled touches stay listed for the rest of their frame so they can be read once,
  // and go here.
  std::erase_if(fingers_, [](const Finger& f) { return !f.held(); });
  for (Finger& f : fingers_) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = Vector2::zero();
    f.frameStart = f.touch.position;
    f.changed = false;
  }
  mouse_.down = mouse_.up = mouse_.changed = false;
  for (Button& k : keys_) k.down = k.up = k.changed = false;
}

bool InputState::Apply(const PlatformEvent& event, float now) {
  switch (event.type) {
    case PlatformEventType::PointerDown:
    case PlatformEventType::PointerUp:
    case PlatformEventType::PointerMove:
      return ApplyPointer(event, now);
    case PlatformEventType::KeyDown:
    case PlatformEventType::KeyUp:
      return ApplyKey(event);
    default:
      return true;
  }
}

void InputState::CancelAll() {
  for (Finger& f : fingers_)
    if (f.held()) {
      f.touch.phase = TouchPhase::Canceled;
      // Marking the finger changed makes its further events wait until this canceled touch has
      // been removed.
      f.changed = true;
    }
  if (mouse_.held) mouse_.Release();
  for (Button& k : keys_)
    if (k.held) k.Release();
}

Touch InputState::GetTouch(int index) const {
  if (!ENGINE_ASSERT(index >= 0 && index < touchCount(), "Input.GetTouch: index out of range")) return {};
  return fingers_[static_cast<std::size_t>(index)].touch;
}

bool InputState::anyKeyDown() const {
  return mouse_.down || std::any_of(keys_.begin(), keys_.end(), [](const Button& k) { return k.down; });
}

InputState::Finger* InputState::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.touch.fingerId == id) return &f;
  return nullptr;
}

bool InputState::ApplyPointer(const PlatformEvent& event, float now) {
  if (event.pointerId == PointerEventData::kInvalidPointerId) {
    Debug::LogWarning("INPUT: pointer id " + std::to_string(event.pointerId) + " is reserved; event ignored");
    return true;
  }
  Finger* finger = FindFinger(event.pointerId);
  // Moves wait too, so they cannot overwrite a Began or Ended phase before anyone has read it.
  if (finger && finger->changed) return false;
  const bool held = finger && finger->held();
  switch (event.type) {
    case PlatformEventType::PointerDown:
      if (held) {
        // A second down for a finger already held counts as a move, so no duplicate touch appears.
        Move(*finger, event.position);
      } else if (multiTouchEnabled || std::none_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.held(); })) {
        Press(event, now);
      }
      break;
    case PlatformEventType::PointerMove:
      if (held) {
        Move(*finger, event.position);
      } else if (event.pointerId == 0) {
        mousePosition_ = event.position;
        mousePresent_ = true;
      }
      break;
    default:
      if (held) Release(*finger, event.position, now);
      break;
  }
  return true;
}

void InputState::Press(const PlatformEvent& event, float now) {
  const int id = event.pointerId;
  Finger f;
  f.touch.fingerId = id;
  f.touch.position = f.frameStart = event.position;
  f.touch.phase = TouchPhase::Began;
  f.changed = true;
  // The pause runs from the last release to this press, and both limits are inclusive. A press 0.5
  // s later and (30, 40) pixels away still counts: 900 + 1600 equals 50 squared. A third quick tap
  // gets count 3.
  auto last = lastTaps_.find(id);
  const bool again = last != lastTaps_.end() && now - last->second.time <= kMultiTapSeconds &&
                     (event.position - last->second.position).sqrMagnitude() <= kMultiTapPixels * kMultiTapPixels;
  f.touch.tapCount = again ? last->second.count + 1 : 1;
  fingers_.push_back(f);
  if (id == 0) {
    mousePosition_ = event.position;
    mouse_.Press();
  }
}

void InputState::Move(Finger& finger, Vector2 position) {
  finger.touch.position = position;
  // Measured from the frame's start, so several moves add up: from x 100, moves to 104 and then
  // 110 give a delta of 10. Returning to the start reads as Stationary.
  finger.touch.deltaPosition = position - finger.frameStart;
  finger.touch.phase = finger.touch.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
  if (finger.touch.fingerId == 0) mousePosition_ = position;
}

void InputState::Release(Finger& finger, Vector2 position, float now) {
  // Move sets the final position and delta first; its phase is then replaced by Ended.
  Move(finger, position);
  finger.touch.phase = TouchPhase::Ended;
  finger.changed = true;
  lastTaps_[finger.touch.fingerId] = {now, position, finger.touch.tapCount};
  if (finger.touch.fingerId == 0) mouse_.Release();
}

bool InputState::ApplyKey(const PlatformEvent& event) {
  const std::optional<KeyCode> code = KeyCodeFromName(event.key);
  if (!code) {
    Debug::LogWarning("INPUT: unknown key '" + event.key + "'; ignored");
    return true;
  }
  Button& key = keys_[static_cast<int>(*code)];
  if (key.changed) return false;
  // Repeated downs of a held key are consumed without effect, so GetKeyDown is true only on the
  // frame of the real press.
  if (event.type == PlatformEventType::KeyDown && !key.held) key.Press();
  if (event.type == PlatformEventType::KeyUp && key.held) key.Release();
  return true;
}

}  // namespace engine
