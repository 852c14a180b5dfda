// ArgValue: the argument of a scene-bound call, an animation event or SendMessage: nothing,
// a bool, int, float, string, 2D vector, 2D integer vector or an object. ArgCast<T> converts
// it to an operation's parameter type (numbers convert, nothing gives the type's default).
// Shown by reflection_test.cpp.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"

namespace engine {

using ArgValue = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector2Int, Ref<Object>>;

// Follows the order of ArgValue's alternatives, with None for std::monostate. A new alternative
// also needs a trait below, a name in ArgKindName and a case in ReadArgument.
enum class ArgKind { None, Bool, Int, Float, String, Vector2, Vector2Int, Object };

std::string_view ArgKindName(ArgKind kind);

// Has no general definition, so a parameter of an unlisted type fails to compile where its kind is
// asked for.
template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
};
template <>
struct ArgTraits<Vector2> {
  static constexpr ArgKind kind = ArgKind::Vector2;
};
template <>
struct ArgTraits<Vector2Int> {
  static constexpr ArgKind kind = ArgKind::Vector2Int;
};
// The pointee type is dropped here, as the variant carries only Ref<Object>; ArgCast checks the
// real type when it unpacks the value.
template <class T>
struct ArgTraits<T*> {
  static constexpr ArgKind kind = ArgKind::Object;
};
template <class T>
struct ArgTraits<Ref<T>> {
  static constexpr ArgKind kind = ArgKind::Object;
};

template <class A>
using ArgParam = std::remove_cvref_t<A>;

// The decayed type of the first of a pack (operation and event parameters have at most one).
template <class... A>
using FirstParam = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;

template <class A>
ArgValue ToArg(const A& value) {
  using P = ArgParam<A>;
  // The variant has no double or const char* alternative, so both are converted. The const char*
  // test must come before the general pointer branch, which would try to make an object handle of
  // it.
  if constexpr (std::is_same_v<P, double>)
    return static_cast<float>(value);
  else if constexpr (std::is_same_v<P, const char*>)
    return std::string(value);
  else if constexpr (std::is_pointer_v<P>)
    return Ref<Object>(value);
  else
    return value;
}

// Tries the exact type first, then the conversions listed for the target, then falls back to a
// default without reporting the mismatch. A string read as int gives 0; Vector2Int widens to
// Vector2, but not the reverse.
template <class A>
ArgParam<A> ArgCast(const ArgValue& v) {
  using P = ArgParam<A>;
  if constexpr (std::is_same_v<P, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    // Only an int counts as a truth value besides bool: 2 gives true, while 1.5f falls through to
    // false.
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
  } else if constexpr (std::is_same_v<P, int>) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Truncates toward zero, so 2.9f gives 2 and -2.9f gives -2; the value must fit in an int.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
  } else if constexpr (std::is_same_v<P, float>) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.f;
  } else if constexpr (std::is_same_v<P, std::string>) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::string();
  } else if constexpr (std::is_same_v<P, Vector2>) {
    if (auto* p = std::get_if<Vector2>(&v)) return *p;
    if (auto* p = std::get_if<Vector2Int>(&v)) return Vector2(*p);
    return Vector2{};
  } else if constexpr (std::is_same_v<P, Vector2Int>) {
    if (auto* p = std::get_if<Vector2Int>(&v)) return *p;
    return Vector2Int{};
  } else if constexpr (std::is_pointer_v<P>) {
    // A destroyed target and one of another type both arrive as nullptr.
    if (auto* r = std::get_if<Ref<Object>>(&v)) return dynamic_cast<P>(r->get());
    return nullptr;
  } else {
    // std::shared_ptr has an element_type too, so the comparison is what turns it away.
    static_assert(std::is_same_v<P, Ref<typename P::element_type>>, "unsupported argument type");
    if (auto* r = std::get_if<Ref<Object>>(&v))
      return P(dynamic_cast<typename P::element_type*>(r->get()));
    return P();
  }
}

}  // namespace engine
