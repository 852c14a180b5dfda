/*
 * Turns a type registry into plain text by appending one block per type to a single string.
 * ListAllComponents first fills the registry of a temporary context, so it needs no content root
 * and no installed systems.
 */
#include "app/quest/component_list.h"

#include "app/quest/engine_setup.h"
#include "engine/core/context.h"
#include "engine/core/reflect/type_registry.h"

namespace quest_app {

namespace {

void ListType(const engine::TypeInfo& type, bool abstract, std::string& out) {
  out += type.name + (abstract ? " (abstract)\n" : "\n");
  for (const engine::FieldInfo& f : type.fields) out += "  field " + f.name + "\n";
  for (const engine::OperationInfo& o : type.operations) {
    out += "  operation " + o.name + "(";
    if (o.argument != engine::ArgKind::None) out += std::string(engine::ArgKindName(o.argument));
    out += ")\n";
  }
}

}  // namespace

std::string ListComponents(const engine::TypeRegistry& registry) {
  std::string out;
  ListType(registry.gameObjectType(), false, out);
  // A type whose `add` is empty is marked abstract; the game object type above comes first and is
  // never marked.
  for (const auto& type : registry.types()) ListType(*type, !type->add, out);
  return out;
}

std::string ListAllComponents() {
  engine::Context context{engine::ContextOptions{}};
  RegisterAllComponents(context.registry());
  return ListComponents(context.registry());
}

}  // namespace quest_app
