// FrameSystem: an engine part that the frame calls at its fixed points (input, physics,
// animation and tweens, rendering, per-frame polling). Systems run in the order they were added.
#pragma once

namespace engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // After time advances: input sampling and pointer events, network polling.
  virtual void EarlyUpdate() {}
  // After each FixedUpdate pass: the physics step and its callbacks.
  virtual void FixedStep() {}
  // After the routine pass, before LateUpdate: animation and tweens.
  virtual void Animate() {}
  // After deferred destroys and scene switches.
  virtual void Render() {}
};

}  // namespace engine
