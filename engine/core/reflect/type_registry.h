// TypeRegistry: the component types, enums and data structs that scene files may name, with
// their fields, event fields and operations. Each module registers its types in one function
// (RegisterEngineComponents, RegisterQuestComponents, ...); nothing registers itself.
// Shown by reflection_test.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect/field_traits.h"
#include "engine/core/reflect/type_info.h"
#include "engine/core/transform.h"

namespace engine {

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;
};

struct StructInfo {
  std::string name;
  struct Field {
    std::string name;
    std::function<void(void*, const nlohmann::json&, LoadContext&)> read;
    std::function<void(const void*, void*, CopyContext&)> copy;
  };
  std::vector<Field> fields;
};

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

//   registry.Add<Timer>("Timer").Field("duration", &Timer::duration)
//           .Field("onFinished", &Timer::onFinished).Operation("Restart", &Timer::Restart);
class TypeRegistry {
 public:
  TypeRegistry();

  template <class T>
  TypeBuilder<T> Add(std::string name);
  // A base class whose fields and operations derived types take with Base<T>().
  template <class T>
  TypeBuilder<T> AddAbstract(std::string name);

  template <class E>
  void Enum(std::string name, std::vector<std::pair<std::string, E>> values);
  template <class S>
  StructBuilder<S> Struct(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  const StructInfo* FindStruct(std::type_index type) const;
  // The operations callable on a GameObject itself (SetActive).
  const TypeInfo& gameObjectType() const { return gameObjectType_; }
  // Every registered type, in registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

  // Resets static game state between tests and app runs.
  void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }
  void RunResetHooks() const;

  TypeInfo& Insert(std::string name, std::type_index type);

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
  std::unordered_map<std::type_index, std::unique_ptr<StructInfo>> structs_;
  TypeInfo gameObjectType_;
  std::vector<std::function<void()>> resetHooks_;
};

namespace detail {

template <class Self, class C, class R, class... A>
OperationInfo MakeOperation(std::string name, R (C::*member)(A...)) {
  static_assert(sizeof...(A) <= 1, "operations take zero or one argument");
  OperationInfo op;
  op.name = std::move(name);
  if constexpr (sizeof...(A) == 1) op.argument = ArgTraits<FirstParam<A...>>::kind;
  op.invoke = [member](Object& target, const ArgValue& arg) {
    auto& self = static_cast<C&>(dynamic_cast<Self&>(target));
    if constexpr (sizeof...(A) == 0) {
      (void)arg;
      (self.*member)();
    } else {
      (self.*member)(ArgCast<FirstParam<A...>>(arg));
    }
  };
  return op;
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  template <class C, class F>
  TypeBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldTraits<F>::Read(j, static_cast<C&>(static_cast<T&>(c)).*member, ctx);
    };
    f.copy = [member](const Component& src, Component& dst, CopyContext& ctx) {
      FieldTraits<F>::Copy(static_cast<const C&>(static_cast<const T&>(src)).*member,
                           static_cast<C&>(static_cast<T&>(dst)).*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C, class R, class... A>
  TypeBuilder& Operation(std::string name, R (C::*member)(A...)) {
    static_assert(std::is_base_of_v<C, T>, "the operation must belong to the type or a base");
    info_.operations.push_back(detail::MakeOperation<T>(std::move(name), member));
    return *this;
  }

  template <class C, class R, class... A>
  TypeBuilder& Operation(std::string name, R (C::*member)(A...) const) {
    static_assert(std::is_base_of_v<C, T>, "the operation must belong to the type or a base");
    static_assert(sizeof...(A) <= 1, "operations take zero or one argument");
    OperationInfo op;
    op.name = std::move(name);
    if constexpr (sizeof...(A) == 1) op.argument = ArgTraits<FirstParam<A...>>::kind;
    op.invoke = [member](Object& target, const ArgValue& arg) {
      const auto& self = static_cast<const C&>(dynamic_cast<T&>(target));
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        (self.*member)();
      } else {
        (self.*member)(ArgCast<FirstParam<A...>>(arg));
      }
    };
    info_.operations.push_back(std::move(op));
    return *this;
  }

  // Takes the fields and operations of a registered base type.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* base = registry_.Find(std::type_index(typeid(B)));
    if (!ENGINE_ASSERT(base, "TypeBuilder::Base: register the base type first")) return *this;
    for (const FieldInfo& f : base->fields) info_.fields.push_back(f);
    for (const OperationInfo& o : base->operations) info_.operations.push_back(o);
    return *this;
  }

 private:
  TypeRegistry& registry_;
  TypeInfo& info_;
};

template <class S>
class StructBuilder {
 public:
  explicit StructBuilder(StructInfo& info) : info_(info) {}

  template <class F>
  StructBuilder& Field(std::string name, F S::*member) {
    StructInfo::Field f;
    f.name = std::move(name);
    f.read = [member](void* s, const nlohmann::json& j, LoadContext& ctx) {
      FieldTraits<F>::Read(j, static_cast<S*>(s)->*member, ctx);
    };
    f.copy = [member](const void* src, void* dst, CopyContext& ctx) {
      FieldTraits<F>::Copy(static_cast<const S*>(src)->*member, static_cast<S*>(dst)->*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  StructInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered as types");
  TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.add = [](GameObject& o) -> Component* {
      if constexpr (std::is_base_of_v<Transform, T>)
        return o.ReplaceTransform(std::make_unique<T>());
      else
        return o.AddComponent<T>();
    };
  }
  return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::AddAbstract(std::string name) {
  TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)));
  return TypeBuilder<T>(*this, info);
}

template <class E>
void TypeRegistry::Enum(std::string name, std::vector<std::pair<std::string, E>> values) {
  EnumInfo info;
  info.name = std::move(name);
  for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<std::int64_t>(v));
  enums_[std::type_index(typeid(E))] = std::move(info);
}

template <class S>
StructBuilder<S> TypeRegistry::Struct(std::string name) {
  auto& slot = structs_[std::type_index(typeid(S))];
  slot = std::make_unique<StructInfo>();
  slot->name = std::move(name);
  return StructBuilder<S>(*slot);
}

// The registry of the current engine context.
TypeRegistry& Types();

}  // namespace engine
