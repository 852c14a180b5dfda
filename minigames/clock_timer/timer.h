// Timer: a countdown in whole seconds shown with digit images (renderers units first). It
// fires onTick once a second (scaled time) and onTimeEnd at zero. The countdown runs on
// coroutineOwner (itself when unset), so it can outlive the timer's own object being switched
// off; disabling with resetOnDisable stops it silently and shows 0. Shown by tests/timer_test.cpp.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class Timer : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> coroutineOwner;  // runs the countdown; none: the timer itself
  int seconds = 15;                               // whole seconds, from StartTimer()
  bool startOnEnable = true;
  bool resetOnDisable = true;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;  // the display, units first
  std::vector<std::shared_ptr<engine::Sprite>> sprites;              // ten digit images, index = digit
  engine::Event<> onTimeEnd;
  engine::Event<> onTick;

  int Seconds() const { return seconds; }
  void SetSeconds(int value) { seconds = value; }

  // Ignored while a countdown runs.
  void StartTimer() { StartTimer(seconds); }
  void StartTimer(int count);
  bool isCounting() const { return countdown_.isRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Countdown(int count);
  void ShowNumber(int number);

  engine::Coroutine countdown_;
};
