/*
 * Stores the registered types and answers lookups by name or by C++ type. types_ owns each
 * TypeInfo, while byName_ and byType_ point into it; enums and structs have tables of their own,
 * keyed by type. Lookups give nullptr for anything unregistered, so callers must test the result.
 */
#include "engine/core/reflect/type_registry.h"

#include "engine/core/current.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
  for (const OperationInfo& o : operations)
    if (o.name == operation) return &o;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation, ArgKind argument) const {
  for (const OperationInfo& o : operations)
    if (o.name == operation && o.argument == argument) return &o;
  return nullptr;
}

TypeRegistry::TypeRegistry() {
  // GameObject is not a Component and so cannot pass through Add. Its entry is built by hand and
  // stays out of both maps, with no fields and no add function.
  gameObjectType_.name = "GameObject";
  gameObjectType_.type = std::type_index(typeid(GameObject));
  gameObjectType_.operations.push_back(detail::MakeOperation<GameObject>("SetActive", &GameObject::SetActive));
  Add<Transform>("Transform");
}

TypeInfo& TypeRegistry::Insert(std::string name, std::type_index type) {
  if (auto it = byType_.find(type); it != byType_.end()) {
    ENGINE_ASSERT(false, "TypeRegistry: type registered twice: " + name);
    // Where the assertion lets execution go on, the caller gets the first entry under its first
    // name, and builder calls extend that one.
    return *it->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  TypeInfo* raw = info.get();
  ENGINE_ASSERT(!byName_.count(raw->name), "TypeRegistry: name registered twice: " + raw->name);
  // emplace keeps an existing key, so with a repeated name the lookup by name still finds the
  // earlier type, while the new one is reachable by type_index.
  byName_.emplace(raw->name, raw);
  byType_.emplace(type, raw);
  types_.push_back(std::move(info));
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

const StructInfo* TypeRegistry::FindStruct(std::type_index type) const {
  auto it = structs_.find(type);
  return it == structs_.end() ? nullptr : it->second.get();
}

void TypeRegistry::RunResetHooks() const {
  for (const auto& hook : resetHooks_) hook();
}

template <>
TypeRegistry& DefaultInstance<TypeRegistry>() {
  // Constructed on the first call, so Transform is registered before anyone can use this instance.
  static TypeRegistry registry;
  return registry;
}

TypeRegistry& Types() { return Current<TypeRegistry>(); }

}  // namespace engine
