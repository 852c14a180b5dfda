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

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Current<World>().ForEachObject(
      [&](GameObject& o) {
        for (const auto& c : o.components()) {
          if (!c->IsAlive()) continue;
          if (!includeInactive) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && !b->enabled()) continue;
          }
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
      },
      includeInactive);
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

inline GameObject* Find(std::string_view path) { return Current<World>().Find(path); }

inline GameObject* FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Current<World>().ForEachObject(
      [&](GameObject& o) {
        if (!found && o.CompareTag(tag)) found = &o;
      },
      false);
  return found;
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
