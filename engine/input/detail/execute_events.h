// Delivery of a pointer event: the handler is the first object from the hit up through its
// parents with a component taking the event (alive; a behaviour enabled and active); every such
// component is called in component order, each guarded so a throw is logged and the rest run.
// Shown by tests/event_bubbling_test.cpp.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

namespace engine::detail {

bool TakesEvents(const Component& component);

template <class H>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->IsAlive() && dynamic_cast<H*>(c.get()) && TakesEvents(*c)) return true;
  return false;
}

// The first object from `object` up through its parents that takes H events, or nullptr.
template <class H>
GameObject* EventHandlerOf(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (HasHandler<H>(*o)) return o;
  return nullptr;
}

// Calls `method` on every component of `object` that takes H events; true when there was one.
template <class H>
bool Execute(GameObject* object, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  if (!object) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components())
    if (c->IsAlive() && dynamic_cast<H*>(c.get()) && TakesEvents(*c)) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Component* c = target.get();
    if (!c || !TakesEvents(*c)) continue;  // an earlier handler destroyed or disabled it
    data.used = false;
    CallGuarded([&] { (dynamic_cast<H*>(c)->*method)(data); }, "unknown exception", c);
  }
  return !targets.empty();
}

// Executes on the handler object of `object` and returns it (nullptr when there is none).
template <class H>
GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  GameObject* handler = EventHandlerOf<H>(object);
  Execute(handler, data, method);
  return handler;
}

}  // namespace engine::detail
