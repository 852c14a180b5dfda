/*
 * Runs the input pass of each frame: it gathers samples from three sources, applies them in order,
 * adjusts the tilt and then dispatches pointer events. Dispatch comes last so that the event
 * system sees the finished state of the frame. Samples that the state refuses return to the
 * pending queue and lead the next pass.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/math/mathf.h"
#include "engine/platform/accelerometer.h"
#include "engine/platform/ad_sdks.h"

namespace engine {

InputSystem::InputSystem(Context& context) : context_(context) {}

void InputSystem::EarlyUpdate() {
  state_.BeginFrame();
  // Copied out and cleared first, because Apply pushes refused samples back into pending_ while
  // this list is being walked.
  std::vector<InputSample> frame(pending_.begin(), pending_.end());
  pending_.clear();
  if (IWindowEventSource* window = CurrentSlot<IWindowEventSource>::instance)
    for (const PlatformEvent& e : window->PollEvents()) frame.push_back({e, true});
  simulator_.Advance(Time::unscaledDeltaTime(), frame);
  const float now = Time::unscaledTime();
  for (const InputSample& sample : frame) Apply(sample, now);
  TiltByArrows();
  if (EventSystem* events = currentEventSystem()) events->Process(state_);
}

void InputSystem::Apply(const InputSample& sample, float now) {
  if (const auto* tilt = std::get_if<TiltSample>(&sample.value)) {
    ApplyTilt(tilt->acceleration);
    return;
  }
  const PlatformEvent& e = std::get<PlatformEvent>(sample.value);
  switch (e.type) {
    case PlatformEventType::Quit:
    case PlatformEventType::FocusGained:
    case PlatformEventType::FocusLost:
    case PlatformEventType::Minimized:
    case PlatformEventType::Restored:
      ApplyWindowEvent(e);
      return;
    default:
      break;
  }
  if (!state_.Apply(e, now)) {
    // The whole sample is kept, so its window origin survives the wait.
    pending_.push_back(sample);
    return;
  }
  if (e.type == PlatformEventType::KeyDown)
    if (std::optional<KeyCode> key = KeyCodeFromName(e.key))
      windowKeys_[static_cast<int>(*key)] = sample.fromWindow && state_.GetKey(*key);
}

void InputSystem::ApplyWindowEvent(const PlatformEvent& e) {
  switch (e.type) {
    case PlatformEventType::Quit:
      Application::Quit();
      return;
    case PlatformEventType::FocusGained:
      context_.SetFocused(true);
      break;
    case PlatformEventType::FocusLost:
      // Touches and keys are already released when the context learns of the lost focus.
      // TiltByArrows, later in the pass, then drops the window marks as well.
      state_.CancelAll();
      context_.SetFocused(false);
      break;
    case PlatformEventType::Minimized:
      context_.SetPaused(true);
      break;
    default:
      context_.SetPaused(false);
      break;
  }
  // A window that loses its focus or is minimised sends the app to the background.
  const bool inBackground = e.type == PlatformEventType::FocusLost || e.type == PlatformEventType::Minimized;
  if (AdSdks* sdks = CurrentSlot<AdSdks>::instance) sdks->SetInBackground(inBackground);
}

void InputSystem::ApplyTilt(Vector3 acceleration) {
  if (!HasCurrent<Accelerometer>()) {
    Debug::LogWarning("INPUT: no accelerometer installed; tilt ignored");
    return;
  }
  Current<Accelerometer>().Set(acceleration);
}

void InputSystem::TiltByArrows() {
  Vector3 step;
  // Also clears the mark once the key is up, so all four arrows are queried before the early
  // return below.
  auto held = [this](KeyCode key) {
    bool& fromWindow = windowKeys_[static_cast<int>(key)];
    fromWindow = fromWindow && state_.GetKey(key);
    return fromWindow ? 1.f : 0.f;
  };
  step.x = held(KeyCode::RightArrow) - held(KeyCode::LeftArrow);
  step.y = held(KeyCode::UpArrow) - held(KeyCode::DownArrow);
  if (step.x == 0 && step.y == 0) return;
  if (!HasCurrent<Accelerometer>() || !Current<Accelerometer>().present()) return;
  Accelerometer& sensor = Current<Accelerometer>();
  Vector3 a = sensor.acceleration();
  // At the default step, 0.99 plus 0.02 is held at 1. Opposite arrows cancel out, and z is left as
  // it was.
  a.x = Mathf::Clamp(a.x + step.x * tiltStep, -1.f, 1.f);
  a.y = Mathf::Clamp(a.y + step.y * tiltStep, -1.f, 1.f);
  sensor.Set(a);
}

// Adding a system twice changes nothing. The list holds plain pointers, so a system must be
// removed before it is destroyed; removing the first makes the next one current.
void InputSystem::AddEventSystem(EventSystem& system) {
  if (std::find(eventSystems_.begin(), eventSystems_.end(), &system) != eventSystems_.end()) return;
  eventSystems_.push_back(&system);
  if (eventSystems_.size() > 1)
    Debug::LogWarning("INPUT: more than one EventSystem is enabled; " + DescribeContext(*eventSystems_.front()) +
                          " stays current",
                      &system);
}

void InputSystem::RemoveEventSystem(EventSystem& system) { std::erase(eventSystems_, &system); }

}  // namespace engine
