/*
 * Looks up behaviour types by name and copies behaviour instances field by field. Types are held
 * by shared pointer, so a type obtained from Find outlives its replacement in the registry.
 */
#include "engine/anim/state_machine_behaviour.h"

#include "engine/core/current.h"
#include "engine/core/log.h"

namespace engine {

template <>
StateMachineBehaviourRegistry& DefaultInstance<StateMachineBehaviourRegistry>() {
  static StateMachineBehaviourRegistry registry;
  return registry;
}

const StateMachineBehaviourType::Field* StateMachineBehaviourType::FindField(std::string_view field) const {
  for (const Field& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourType::Clone(const StateMachineBehaviour& prototype) const {
  // The prototype must be of the type that create makes, since the field copiers cast both objects
  // to it unchecked.
  std::unique_ptr<StateMachineBehaviour> copy = create();
  CopyContext ctx;
  for (const Field& f : fields) f.copy(prototype, *copy, ctx);
  return copy;
}

std::shared_ptr<const StateMachineBehaviourType> StateMachineBehaviourRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t;
  return nullptr;
}

StateMachineBehaviourType& StateMachineBehaviourRegistry::Insert(std::shared_ptr<StateMachineBehaviourType> type) {
  for (auto& t : types_)
    if (t->name == type->name) {
      ENGINE_ASSERT(false, "StateMachineBehaviourRegistry: registered twice: " + type->name);
      t = std::move(type);
      return *t;
    }
  types_.push_back(std::move(type));
  // The reference is to the type object, not the vector slot, so a builder's reference survives
  // later growth of the list.
  return *types_.back();
}

}  // namespace engine
