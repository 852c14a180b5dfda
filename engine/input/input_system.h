// InputSystem: the input frame system, current while it lives, with its RaycasterRegistry.
// EarlyUpdate applies the frame's samples (waiting ones, window events, queued ones, gestures),
// carries out window events (quit, focus, pause; losing the focus or minimising sends the app to
// the background of the ad SDKs, getting it back or restoring brings it back), tilts by held window arrows, then lets the
// current EventSystem dispatch. Main thread. Shown by tests/touch_input_test.cpp.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/frame_system.h"
#include "engine/core/fwd.h"
#include "engine/input/fwd.h"
#include "engine/input/input_sample.h"
#include "engine/input/input_simulator.h"
#include "engine/input/input_state.h"
#include "engine/input/raycaster_registry.h"

namespace engine {

class InputSystem final : public FrameSystem {
 public:
  explicit InputSystem(Context& context);
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The current context's input system; nullptr when none is installed.
  static InputSystem* current() { return CurrentSlot<InputSystem>::instance; }

  float tiltStep = 0.02f;  // g per frame a window arrow key is held, per axis, within [-1, 1]

  void EarlyUpdate() override;

  // Queues an event for the next input pass, as the window backend would report it.
  void Queue(const PlatformEvent& event) { pending_.push_back({event}); }

  InputSimulator& simulator() { return simulator_; }
  InputState& state() { return state_; }
  const InputState& state() const { return state_; }
  RaycasterRegistry& raycasters() { return raycasters_; }

  // Enabled event systems in the order they were enabled; the first one is current.
  void AddEventSystem(EventSystem& system);
  void RemoveEventSystem(EventSystem& system);
  EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

 private:
  void Apply(const InputSample& sample, float now);
  void ApplyWindowEvent(const PlatformEvent& event);
  void ApplyTilt(Vector3 acceleration);
  void TiltByArrows();

  Context& context_;
  InputState state_;
  std::deque<InputSample> pending_;  // waiting for the next input pass
  InputSimulator simulator_{pending_};
  RaycasterRegistry raycasters_;
  std::vector<EventSystem*> eventSystems_;
  std::array<bool, kKeyCodeCount> windowKeys_{};  // held keys that the window reported
  CurrentScope<RaycasterRegistry> raycastersScope_{&raycasters_};
  CurrentScope<InputSystem> scope_{this};
};

}  // namespace engine
