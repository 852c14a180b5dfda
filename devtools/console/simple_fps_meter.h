// SimpleFpsMeter: the frame rate of the last frame (1 / game frame time, integer part) in an
// immediate label at the top-left corner, a square of a eighth of the screen width with bold
// text of a eighteenth. A paused game (frame time 0) reads the smallest int, as the float to int
// conversion of an infinite rate gives on the phone. Shown by tests/console_test.cpp.
#pragma once

#include "engine/core/component.h"

class SimpleFpsMeter final : public engine::Behaviour {
 public:
  int fps() const { return _fps; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  int _fps = 0;
};
