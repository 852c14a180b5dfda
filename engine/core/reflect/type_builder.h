// The builders of the type registry: TypeBuilder (fields, operations and base types of a
// component type) and StructBuilder (fields of a data struct), and the registry's templates
// that hand them out. Included by type_registry.h; shown by reflection_test.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect/field_traits.h"
#include "engine/core/reflect/type_info.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {

// Splits a member function pointer into its class and argument types. The primary has no
// definition, so a pointer that is neither a plain nor a const member function fails to compile.
template <class M>
struct MemberCall;
template <class C, class R, class... A>
struct MemberCall<R (C::*)(A...)> {
  using Class = C;
  using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberCall<R (C::*)(A...) const> {
  using Class = C;
  using Args = std::tuple<A...>;
};

// The one maker of operations: a member function of Self or a base, const or not, with zero or
// one argument, called on a target that is a Self.
template <class Self, class M>
OperationInfo MakeOperation(std::string name, M member) {
  using Class = typename MemberCall<M>::Class;
  using Args = typename MemberCall<M>::Args;
  constexpr std::size_t kArgs = std::tuple_size_v<Args>;
  static_assert(std::is_base_of_v<Class, Self>, "the operation must belong to the type or a base");
  static_assert(kArgs <= 1, "operations take zero or one argument");
  OperationInfo op;
  op.name = std::move(name);
  // Without an argument, op.argument keeps its default of ArgKind::None. The reference and const
  // are stripped, so a const std::string& parameter is looked up as std::string. FindOperation
  // uses the kind to choose between overloads of one name.
  if constexpr (kArgs == 1) op.argument = ArgTraits<std::remove_cvref_t<std::tuple_element_t<0, Args>>>::kind;
  op.invoke = [member](Object& target, const ArgValue& arg) {
    // The dynamic_cast to a reference throws std::bad_cast when the target is not a Self. The
    // second cast goes up to the class that declares the member, which may be a base of Self. Any
    // return value of the member is dropped.
    auto& self = static_cast<Class&>(dynamic_cast<Self&>(target));
    if constexpr (kArgs == 0) {
      (void)arg;
      (self.*member)();
    } else {
      (self.*member)(ArgCast<std::remove_cvref_t<std::tuple_element_t<0, Args>>>(arg));
    }
  };
  return op;
}

}  // namespace detail

// Fills in one TypeInfo through chained calls. It holds references only, so the registry must
// outlive it; the TypeInfo sits in its own heap allocation and does not move when more types are
// registered.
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
      // The casts are static and unchecked, so c must really be a T. The path goes through T
      // because C may be a second base of T that is unrelated to Component, where a direct cast
      // would not compile.
      FieldTraits<F>::Read(j, static_cast<C&>(static_cast<T&>(c)).*member, ctx);
    };
    f.copy = [member](const Component& src, Component& dst, CopyContext& ctx) {
      FieldTraits<F>::Copy(static_cast<const C&>(static_cast<const T&>(src)).*member,
                           static_cast<C&>(static_cast<T&>(dst)).*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field with a range: a value that fails `valid` is the error "expected <expected>" and the
  // field keeps what it had.
  template <class C, class F, class Valid>
  TypeBuilder& Field(std::string name, F C::*member, Valid valid, std::string expected) {
    // Registers the plain field first to get its name and copy function, then swaps only the
    // reader on the entry just added. Copy therefore does not run the range check.
    Field(std::move(name), member);
    info_.fields.back().read = [member, valid, expected](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      F& field = static_cast<C&>(static_cast<T&>(c)).*member;
      // Reads into a copy, so a refused value never touches the field. With a field at 5 and a
      // check for at least 0, reading -2 fails the check and leaves 5. Reading a string logs the
      // type error, leaves the copy at 5, and that passes and is written back unchanged.
      F value = field;
      FieldTraits<F>::Read(j, value, ctx);
      if (valid(value))
        field = std::move(value);
      else
        ctx.Error("expected " + expected);
    };
    return *this;
  }

  template <class C, class R, class... A>
  TypeBuilder& Operation(std::string name, R (C::*member)(A...)) {
    // T is passed explicitly because C is the class that declares the member: an inherited
    // function deduces the base, but the target must still be a T.
    info_.operations.push_back(detail::MakeOperation<T>(std::move(name), member));
    return *this;
  }

  template <class C, class R, class... A>
  TypeBuilder& Operation(std::string name, R (C::*member)(A...) const) {
    info_.operations.push_back(detail::MakeOperation<T>(std::move(name), member));
    return *this;
  }

  // Takes the fields and operations of a registered base type.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // Copies what the base holds at this moment, so B must be registered with all its fields
    // beforehand; later additions to B do not arrive here. Entries are appended and the finders
    // return the first match, so whatever T registered before calling Base wins over a base entry
    // of the same name.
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
      // The void pointer carries no type, so s must point to an S. FieldTraits keeps to this by
      // passing the type_index and the address of the same object.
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
  // For abstract types, or those without a default constructor, add stays empty and must be tested
  // before it is called.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.add = [](GameObject& o) -> Component* {
      // Transform and types derived from it replace the object's transform, where other components
      // are added beside the existing ones.
      if constexpr (std::is_base_of_v<Transform, T>)
        return o.ReplaceTransform(std::make_unique<T>());
      else
        return o.AddComponent<T>();
    };
  }
  return TypeBuilder<T>(*this, info);
}

// Registers T without an add function, so it serves as a source for Base or for lookups but cannot
// be created by name.
template <class T>
TypeBuilder<T> TypeRegistry::AddAbstract(std::string name) {
  TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)));
  return TypeBuilder<T>(*this, info);
}

template <class E>
void TypeRegistry::Enum(std::string name, std::vector<std::pair<std::string, E>> values) {
  EnumInfo info;
  info.name = std::move(name);
  // Values are widened to std::int64_t, the form ReadEnum hands back before the cast to E.
  for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<std::int64_t>(v));
  enums_[std::type_index(typeid(E))] = std::move(info);
}

template <class S>
StructBuilder<S> TypeRegistry::Struct(std::string name) {
  auto& slot = structs_[std::type_index(typeid(S))];
  // Registering S again starts from an empty StructInfo, dropping the fields given before.
  slot = std::make_unique<StructInfo>();
  slot->name = std::move(name);
  return StructBuilder<S>(*slot);
}

}  // namespace engine
