// Components without behaviour found in scene data around the activators: InputCatcher takes
// the presses on its object so that they count as handled there; the others do nothing.
// Shown by tests/activators_test.cpp.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"

class InputCatcher final : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override {}
};

class IInputExecutor {
 public:
  virtual ~IInputExecutor() = default;
};

class IInputExecutable {
 public:
  virtual ~IInputExecutable() = default;
};

class SqmOnClick final : public engine::Behaviour {};

class SqmOnUseItem final : public engine::Behaviour {};
