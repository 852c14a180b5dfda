/*
 * Calls ForcedAwake() from the creation hook, on the caller's own receivers first and then on
 * those of the listed objects, with both paths going through CallForGameObject.
 */
#include "foundation/persist/force_awake_caller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/persist/forced_awake_receiver.h"

void ForceAwakeCaller::CallForGameObject(engine::GameObject* obj) {
  if (!ENGINE_ASSERT(obj, "ForceAwakeCaller::CallForGameObject: no object")) return;
  for (IForcedAwakeReceiver* receiver : obj->GetComponents<IForcedAwakeReceiver>()) receiver->ForcedAwake();
}

void ForceAwakeCaller::Awake() {
  if (callForThis) CallForGameObject(&gameObject());
  for (std::size_t i = 0; i < callFor.size(); ++i) {
    // Each reference is resolved only when its turn comes. The index in the warning counts from
    // zero, so the list {3, null, 2} reports entry 1 and still serves 2.
    if (engine::GameObject* obj = callFor[i].get())
      CallForGameObject(obj);
    else
      engine::Debug::LogWarning("ForceAwakeCaller: callFor entry " + std::to_string(i) + " is empty", this);
  }
}
