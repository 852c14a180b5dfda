// Template parts of field_traits.h that need the complete object types (include field_traits.h).
// Shown by scene_loader_test.cpp.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/reflect/type_name.h"

namespace engine {

namespace detail {
template <class T>
Object* PickComponent(GameObject& o) {
  if constexpr (std::is_base_of_v<Object, T>)
    return o.GetComponent<T>();
  else
    return dynamic_cast<Object*>(o.GetComponent<T>());
}
}  // namespace detail

// The registered name of T, or its C++ name.
std::string RegisteredName(const LoadContext& ctx, const std::type_info& type);

template <class T>
std::string FieldTraits<Ref<T>>::TypeDisplayName(const LoadContext& ctx) {
  return RegisteredName(ctx, typeid(T));
}

template <>
inline void FloatArrayTraits<Vector2, 2, 2>::Init(const Vector2& v, float* f) {
  f[0] = v.x;
  f[1] = v.y;
}
template <>
inline void FloatArrayTraits<Vector2, 2, 2>::Store(Vector2& v, const float* f) {
  v = Vector2{f[0], f[1]};
}
template <>
inline void FloatArrayTraits<Vector3, 2, 3>::Init(const Vector3& v, float* f) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.z;
}
template <>
inline void FloatArrayTraits<Vector3, 2, 3>::Store(Vector3& v, const float* f) {
  v = Vector3{f[0], f[1], f[2]};
}
template <>
inline void FloatArrayTraits<Rect, 4, 4>::Init(const Rect& v, float* f) {
  f[0] = v.x;
  f[1] = v.y;
  f[2] = v.width;
  f[3] = v.height;
}
template <>
inline void FloatArrayTraits<Rect, 4, 4>::Store(Rect& v, const float* f) {
  v = Rect{f[0], f[1], f[2], f[3]};
}

}  // namespace engine
