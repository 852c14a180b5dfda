// ShowFPS: a label with the frames counted over each second of real time ("fps: 59"); the frame
// that shows the count is not counted. Shown by tests/console_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class ShowFPS final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

 protected:
  void Start() override;
  void Update() override;

 private:
  int frames_ = 0;
  float lastSecBegin_ = 0;  // seconds of real time
};
