// OnTriggerEnter: the set of objects named triggerName on a layer of layerMask inside its 2D
// trigger. onEnter fires when the set gains its first object, onExit when a leaving object
// empties it. Shown by tests/on_trigger_enter_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layer_mask.h"

class OnTriggerEnter : public engine::Behaviour, public engine::ITriggerHandler2D {
 public:
  engine::LayerMask layerMask;  // layers that count
  std::string triggerName;      // the name an object must have to count
  std::vector<engine::Ref<engine::GameObject>> triggered;  // objects inside
  engine::Event<> onEnter;
  engine::Event<> onExit;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool OnLayer(const engine::GameObject& object) const;
};
