// FieldTraits for references: object and component handles by file id (resolved once every
// object of the file exists, remapped inside an instantiated subtree) or a template root by
// {"template": path}; assets by resource path; event fields as lists of bound calls.
// Part of field_traits.h (include that); shown by scene_loader_test.cpp and instantiate_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/fwd.h"
#include "engine/core/ref.h"
#include "engine/core/reflect/event.h"
#include "engine/core/reflect/load_context.h"

namespace engine {

namespace detail {
// Resolves a reference entry (an id, or {"template": path}) to an object, with errors.
Object* ResolveReference(const nlohmann::json& j, LoadContext& ctx);
// For component handles: the component of `type` on the referenced object or the component.
Object* AsComponentTarget(Object* target, const std::function<Object*(GameObject&)>& pick);
std::shared_ptr<Asset> LoadAsset(const nlohmann::json& j, std::type_index type, LoadContext& ctx);
void ReadEvent(const nlohmann::json& j, EventBase& event, LoadContext& ctx);
void CopyEvent(const EventBase& src, EventBase& dst, CopyContext& ctx);
GameObject* GameObjectOf(Object* o);
template <class T>
Object* PickComponent(GameObject& o);
}  // namespace detail

// Object and component handles.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    out.Reset();
    if (j.is_null()) return;
    ctx.Defer([&out, j](LoadContext& c) {
      Object* target = detail::ResolveReference(j, c);
      if (!target) return;
      T* typed = nullptr;
      if constexpr (std::is_same_v<T, GameObject>) {
        typed = detail::GameObjectOf(target);
      } else {
        typed = dynamic_cast<T*>(detail::AsComponentTarget(target, &detail::PickComponent<T>));
      }
      if (!typed) {
        c.Error("reference " + j.dump() + " does not lead to a " + TypeDisplayName(c));
        return;
      }
      out = Ref<T>(typed);
    });
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& ctx) {
    T* original = s.get();
    if (!original) {
      d.Reset();
      return;
    }
    Object* mapped = ctx.Remap(AsObject(original));
    d = Ref<T>(dynamic_cast<T*>(mapped));
  }
  static std::string TypeDisplayName(const LoadContext& ctx);

 private:
  static Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
      return p;
    else
      return dynamic_cast<Object*>(p);
  }
};

// Assets by resource path.
template <class A>
struct FieldTraits<std::shared_ptr<A>> {
  static void Read(const nlohmann::json& j, std::shared_ptr<A>& out, LoadContext& ctx) {
    out = std::static_pointer_cast<A>(detail::LoadAsset(j, std::type_index(typeid(A)), ctx));
  }
  static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, CopyContext&) { d = s; }
};

template <class... Args>
struct FieldTraits<Event<Args...>> {
  static void Read(const nlohmann::json& j, Event<Args...>& out, LoadContext& ctx) {
    detail::ReadEvent(j, out, ctx);
  }
  static void Copy(const Event<Args...>& s, Event<Args...>& d, CopyContext& ctx) {
    detail::CopyEvent(s, d, ctx);
  }
};

}  // namespace engine
