/*
 * Keeps a set of matching objects from trigger callbacks and turns its changes between empty and
 * occupied into two events. Layer and name are checked on entry and on exit alike.
 */
#include "foundation/blocks/on_trigger_enter.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"

bool OnTriggerEnter::OnLayer(const engine::GameObject& object) const {
  // The layer number selects one bit: layer 3 tests 1 << 3 = 8, so a mask of 12 accepts it and a
  // mask of 4 does not.
  return (layerMask.value & (1 << object.layer())) != 0;
}

void OnTriggerEnter::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  if (!OnLayer(object)) return;
  if (std::find(triggered.begin(), triggered.end(), engine::Ref<engine::GameObject>(&object)) != triggered.end()) return;
  if (object.name() != triggerName) return;
  triggered.emplace_back(&object);
  if (triggered.size() == 1) onEnter.Invoke();
}

void OnTriggerEnter::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  if (!OnLayer(object) || object.name() != triggerName) return;
  auto it = std::find(triggered.begin(), triggered.end(), engine::Ref<engine::GameObject>(&object));
  // Only a leaving member can empty the set; a stray exit raises nothing.
  if (it == triggered.end()) return;
  triggered.erase(it);
  // With A and a destroyed B in the set, A leaving removes both, so onExit still fires.
  std::erase_if(triggered, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });  // destroyed inside
  if (triggered.empty()) onExit.Invoke();
}
