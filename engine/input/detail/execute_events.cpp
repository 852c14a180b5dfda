/*
 * Decides from current state whether a component may receive events; Behaviours must also be
 * enabled.
 */
#include "engine/input/detail/execute_events.h"

namespace engine::detail {

bool TakesEvents(const Component& component) {
  if (const auto* b = dynamic_cast<const Behaviour*>(&component)) return b->isActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

}  // namespace engine::detail
