// FieldTraits<F>: how a field type is read from scene JSON and copied by Instantiate. Values:
// bool, integers (range-checked), floats, strings, registered enums (by name), maths types
// (arrays), registered structs (objects), lists (arrays); references in detail/reference_traits.h.
// Bad values log an error naming the field and leave the default. Shown by scene_loader_test.cpp.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_read.h"
#include "engine/core/reflect/load_context.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace engine {

namespace detail {
// Non-template helpers, defined in field_traits.cpp.
bool ReadFloats(const nlohmann::json& j, float* out, int minCount, int maxCount, LoadContext& ctx);
// The result is a std::int64_t whatever the enum, so one ordinary function serves them all and the
// template only casts.
bool ReadEnum(const nlohmann::json& j, const std::type_info& type, std::int64_t& out, LoadContext& ctx);
void ReadStruct(const nlohmann::json& j, std::type_index type, void* out, LoadContext& ctx);
bool CopyStruct(std::type_index type, const void* src, void* dst, CopyContext& ctx);
}  // namespace detail

// Catch-all for types that match no specialization below; the unnamed second parameter is where
// those specializations put their enable_if condition. Pointers and other non-class types stop at
// the static_assert, while a class type compiles whether registered or not, because the lookup by
// type_index happens at run time.
template <class F, class = void>
struct FieldTraits {
  // Registered structs (plain data with fields of their own).
  static_assert(std::is_class_v<F>, "unsupported field type");
  static void Read(const nlohmann::json& j, F& out, LoadContext& ctx) {
    detail::ReadStruct(j, std::type_index(typeid(F)), &out, ctx);
  }
  static void Copy(const F& src, F& dst, CopyContext& ctx) {
    // CopyStruct gets the first try, so that fields with copying rules of their own can use ctx.
    // When it returns false the whole struct is assigned as plain data, with no remapping through
    // ctx.
    if (!detail::CopyStruct(std::type_index(typeid(F)), &src, &dst, ctx)) dst = src;
  }
};

template <>
struct FieldTraits<bool> {
  static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (j.is_boolean())
      out = j.get<bool>();
    else
      ctx.Error("expected true or false");
  }
  static void Copy(const bool& s, bool& d, CopyContext&) { d = s; }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static void Read(const nlohmann::json& j, I& out, LoadContext& ctx) {
    bool fits = false;
    // Must come before the is_number_integer test, which is true for unsigned values as well. Read
    // as std::int64_t, a value above the signed maximum would turn negative.
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if ((fits = std::in_range<I>(v))) out = static_cast<I>(v);
    } else if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      if ((fits = std::in_range<I>(v))) out = static_cast<I>(v);
    } else if (j.is_number_float()) {
      double d = j.get<double>();
      // A whole number written as a float is accepted: 3.0 and 1e2 become 3 and 100, while 3.5
      // differs from its truncation and is refused. The range is tested before the cast because
      // converting an out-of-range double to an integer is undefined.
      if ((fits = d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<I>::min()) &&
                  d <= static_cast<double>(std::numeric_limits<I>::max())))
        out = static_cast<I>(d);
    }
    if (!fits)
      ctx.Error("expected an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
                std::to_string(std::numeric_limits<I>::max()));
  }
  static void Copy(const I& s, I& d, CopyContext&) { d = s; }
};

template <class R>
struct FieldTraits<R, std::enable_if_t<std::is_floating_point_v<R>>> {
  static void Read(const nlohmann::json& j, R& out, LoadContext& ctx) {
    if (std::optional<R> v = JsonGet<R>(j))
      out = *v;
    else
      ctx.Error("expected a number");
  }
  static void Copy(const R& s, R& d, CopyContext&) { d = s; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    std::int64_t v = 0;
    // The cast runs only when ReadEnum returns true, so a refused name leaves out as it was.
    if (detail::ReadEnum(j, typeid(E), v, ctx)) out = static_cast<E>(v);
  }
  static void Copy(const E& s, E& d, CopyContext&) { d = s; }
};

template <>
struct FieldTraits<std::string> {
  static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    if (j.is_string())
      out = j.get<std::string>();
    else
      ctx.Error("expected a string");
  }
  static void Copy(const std::string& s, std::string& d, CopyContext&) { d = s; }
};

// Maths values: arrays of numbers (or objects with named members for vectors).
template <class V, int Min, int Max>
struct FloatArrayTraits {
  // Shared reader for types made of floats. The buffer holds four, so Max must not exceed 4, and
  // each V needs its own Init and Store.
  static void Read(const nlohmann::json& j, V& out, LoadContext& ctx) {
    float f[4] = {};
    // Loading the present value first means that entries ReadFloats does not write keep what they
    // had. This matters where Min is below Max, as for Vector3, which takes two or three numbers.
    Init(out, f);
    // Store runs only on success, so a half-read array never reaches out.
    if (detail::ReadFloats(j, f, Min, Max, ctx)) Store(out, f);
  }
  static void Copy(const V& s, V& d, CopyContext&) { d = s; }
  static void Init(const V& v, float* f);
  static void Store(V& v, const float* f);
};

template <>
struct FieldTraits<Vector2> : FloatArrayTraits<Vector2, 2, 2> {};
template <>
struct FieldTraits<Vector3> : FloatArrayTraits<Vector3, 2, 3> {};
template <>
struct FieldTraits<Color> {
  static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
  static void Copy(const Color& s, Color& d, CopyContext&) { d = s; }
};
template <>
struct FieldTraits<Rect> : FloatArrayTraits<Rect, 4, 4> {};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
  static void Read(const nlohmann::json& j, Quaternion& out, LoadContext& ctx);
  static void Copy(const Quaternion& s, Quaternion& d, CopyContext&) { d = s; }
};
template <>
struct FieldTraits<Vector2Int> {
  static void Read(const nlohmann::json& j, Vector2Int& out, LoadContext& ctx);
  static void Copy(const Vector2Int& s, Vector2Int& d, CopyContext&) { d = s; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  // Replaces the whole list: an empty array gives an empty list, and a value that is not an array
  // leaves the old one in place. A bad element logs its own error and the loop goes on to the
  // next.
  static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return;
    }
    // Clearing before the resize makes every element start from its default. With resize alone, an
    // element that fails to read would keep the value formerly at that index.
    out.clear();
    out.resize(j.size());
    std::string field = ctx.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
      // Errors name the element, so the third entry of "points" reports as "points[2]". Lists of
      // lists nest, since the inner Read takes this text as its own starting name and gives
      // "points[2][0]". Fixups deferred by an element record the indexed name too.
      ctx.field = field + "[" + std::to_string(i) + "]";
      FieldTraits<T>::Read(j[i], out[i], ctx);
    }
    // Put back the plain name, or later errors would point at the last element.
    ctx.field = field;
  }
  // Copies element by element instead of assigning the vector, so that each element's own Copy
  // sees ctx. The resize also drops surplus elements that d already had.
  static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& ctx) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(s[i], d[i], ctx);
  }
};

}  // namespace engine

#include "engine/core/reflect/detail/reference_traits.h"
#include "engine/core/reflect/detail/field_traits_impl.h"
