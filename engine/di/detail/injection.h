// Calling a Construct-style member with resolved services: each std::shared_ptr<I> parameter
// is required, each Optional<I> may stay empty. Parameters resolve left to right, so lazy
// dependencies are created in parameter order. Shown by di_container_test.cpp.
#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/di/fwd.h"
#include "engine/di/optional.h"

namespace engine::detail {

// The instance bound as `contract`, or nullptr. A missing required one is asserted with
// `neededBy` named; defined with the container.
std::shared_ptr<void> ResolveFor(DiContainer& container, std::type_index contract, bool required,
                                 const std::type_info& neededBy);

template <class P>
struct InjectedArg : std::false_type {};

template <class I>
struct InjectedArg<std::shared_ptr<I>> : std::true_type {
  static std::shared_ptr<I> Resolve(DiContainer& c, const std::type_info& neededBy) {
    return std::static_pointer_cast<I>(ResolveFor(c, typeid(I), true, neededBy));
  }
  static bool Satisfied(const std::shared_ptr<I>& p) { return p != nullptr; }
};

template <class I>
struct InjectedArg<Optional<I>> : std::true_type {
  static Optional<I> Resolve(DiContainer& c, const std::type_info& neededBy) {
    return Optional<I>(std::static_pointer_cast<I>(ResolveFor(c, typeid(I), false, neededBy)));
  }
  static bool Satisfied(const Optional<I>&) { return true; }
};

template <class P>
using ArgOf = InjectedArg<std::remove_cvref_t<P>>;

template <class M>
struct InjectMethod : std::false_type {};
template <class C, class R, class... P>
struct InjectMethod<R (C::*)(P...)> : std::bool_constant<(ArgOf<P>::value && ...)> {
  using Class = C;
};
template <class C, class R, class... P>
struct InjectMethod<R (C::*)(P...) noexcept> : InjectMethod<R (C::*)(P...)> {};

// A single (not overloaded) member named Construct.
template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class T>
concept HasInitialize = requires(T& t) { t.Initialize(); };

template <class T>
concept HasDispose = requires(T& t) { t.Dispose(); };

template <class T, class M>
constexpr void CheckInjectMethod() {
  static_assert(std::is_member_function_pointer_v<M>, "Construct must be a member function");
  static_assert(InjectMethod<M>::value,
                "Construct parameters must be std::shared_ptr<I> or engine::Optional<I>");
  static_assert(std::is_base_of_v<typename InjectMethod<M>::Class, T>,
                "Construct must be a member of the injected type");
}

// Resolves every parameter and calls the method; when a required service is missing (already
// asserted) the method is not called and the result is false.
template <class T, class C, class R, class... P>
bool CallInject(DiContainer& c, T& object, R (C::*method)(P...)) {
  std::tuple<std::remove_cvref_t<P>...> args{ArgOf<P>::Resolve(c, typeid(T))...};
  bool complete = std::apply([](const auto&... a) { return (ArgOf<decltype(a)>::Satisfied(a) && ...); }, args);
  if (!complete) return false;
  std::apply([&](auto&... a) { (object.*method)(a...); }, args);
  return true;
}

template <class T, class C, class R, class... P>
bool CallInject(DiContainer& c, T& object, R (C::*method)(P...) noexcept) {
  R (C::*plain)(P...) = method;
  return CallInject(c, object, plain);
}

// Type-erased injector for objects of type T passed as void*.
template <class T, class M>
auto MakeInjector(M method) {
  CheckInjectMethod<T, M>();
  return [method](DiContainer& c, void* object) {
    return CallInject(c, *static_cast<T*>(object), method);
  };
}

}  // namespace engine::detail
