/*
 * Sends one named call to an object's components in two passes. The first collects the components
 * whose registered type has the operation; the second calls those still alive.
 */
#include "engine/core/send_message.h"

#include <string>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/reflect/type_registry.h"

namespace engine {

int SendMessage(GameObject& target, std::string_view operation, const ArgValue& argument, SendMessageOptions options) {
  const TypeRegistry& registry = Current<TypeRegistry>();
  // Weak handles are collected first because a receiver may destroy or add components while it
  // runs. One that is gone by its turn is skipped and not counted; one that throws is counted.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target.components()) {
    const Component& held = *c;
    if (const TypeInfo* t = registry.Find(std::type_index(typeid(held))); t && t->FindOperation(operation))
      receivers.emplace_back(c.get());
  }
  int count = 0;
  for (Ref<Component>& r : receivers) {
    Component* c = r.get();
    if (!c) continue;
    const OperationInfo* op = registry.Find(std::type_index(typeid(*c)))->FindOperation(operation);
    ++count;
    CallGuarded([&] { op->invoke(*c, argument); }, "unknown exception", c);
  }
  if (count == 0 && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(operation) + " has no receiver!", &target);
  return count;
}

}  // namespace engine
