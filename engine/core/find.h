// Object queries over the loaded scenes (the persistent scene first, each depth-first):
// FindObjectsOfType / FindObjectOfType (active objects only unless asked), FindWithTag, Find by
// path ("A/B/C"; active objects only, persistent ones included). T may be an interface.
// Shown by query_test.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
// The component as a T when the queries count it: alive, and enabled unless inactive ones count.
template <class T>
T* QueryMatch(Component& c, bool includeInactive) {
  if (!c.IsAlive()) return nullptr;
  if (!includeInactive) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b && !b->enabled()) return nullptr;
  }
  return dynamic_cast<T*>(&c);
}
}  // namespace detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Current<World>().ForEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components())
          if (T* t = detail::QueryMatch<T>(*c, includeInactive)) out.push_back(t);
      },
      includeInactive);
  return out;
}

// The first of FindObjectsOfType's list, found without walking past it.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Current<World>().FindObject(
      [&](GameObject& o) {
        for (const auto& c : o.components())
          if ((found = detail::QueryMatch<T>(*c, includeInactive))) return true;
        return false;
      },
      includeInactive);
  return found;
}

inline GameObject* Find(std::string_view path) { return Current<World>().Find(path); }

inline GameObject* FindWithTag(std::string_view tag) {
  return Current<World>().FindObject([&](GameObject& o) { return o.CompareTag(tag); }, false);
}

inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Current<World>().ForEachObject(
      [&](GameObject& o) {
        if (o.CompareTag(tag)) out.push_back(&o);
      },
      false);
  return out;
}

}  // namespace engine
