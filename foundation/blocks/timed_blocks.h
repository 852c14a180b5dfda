// Timed and lifetime blocks: DisableAfterTime hides its object `time` scaled seconds after each
// enable and raises onHide once per hiding; DestroyAfterTime removes its object after a scaled
// delay once Init is called; DontDestroy keeps its own object across scene loads from its first
// frame (the engine keeps root objects only: on a child it warns and nothing is kept). Shown by tests/timed_blocks_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/reflect/event.h"
#include "engine/core/routine.h"

class DisableAfterTime : public engine::Behaviour {
 public:
  float time = 5.f;  // seconds of scaled time after each enable
  engine::Event<> onHide;

  // Raises onHide, then deactivates the object if it is active.
  void ResetHint();

 protected:
  void OnEnable() override { StartCoroutine(HideLater()); }
  void OnDisable() override { ResetHint(); }

 private:
  engine::Routine HideLater();

  bool hiding_ = false;  // inside ResetHint: its own deactivation raises nothing more
};

class DestroyAfterTime : public engine::Behaviour {
 public:
  static constexpr float kDefaultTime = 3.f;  // seconds of scaled time

  void Init() { Init(kDefaultTime); }
  void Init(float destroyTime);

 private:
  engine::Routine DestroyLater(float seconds);
};

class DontDestroy : public engine::Behaviour {
 protected:
  void Start() override;
};
