// EnableOnDebug: hides its debug object as soon as it is made. Shown by tests/build_tools_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class EnableOnDebug final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> debug;

 protected:
  void Awake() override {
    if (debug) debug->SetActive(false);
  }
};
