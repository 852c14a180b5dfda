// AbstractCheckpointReactObject: base of the scene components that follow one checkpoint. The
// checkpoint manager calls Init on every one of the active scene at each load, inactive ones
// included. Shown by tests/checkpoint_manager_test.cpp.
#pragma once

#include "engine/core/component.h"

class AbstractCheckpointReactObject : public engine::Behaviour {
 public:
  virtual void Init() = 0;
};
