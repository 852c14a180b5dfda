/*
 * Keeps one live object per key in a static map of references. The creation hook looks up its key:
 * a live entry makes the newcomer destroy its whole object, otherwise the object is marked to
 * survive loads, registers itself and then tells its handlers. Get and GetGm read the same map, so
 * they find an object only once its creation hook has registered it.
 */
#include "foundation/persist/persist_game_object.h"

#include <exception>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

std::map<std::string, engine::Ref<PersistGameObject>, std::less<>>& PersistGameObject::persists() {
  static std::map<std::string, engine::Ref<PersistGameObject>, std::less<>> registry;
  return registry;
}

const std::string& PersistGameObject::key() {
  if (_key.empty()) _key = gameObject().name();
  return _key;
}

PersistGameObject* PersistGameObject::Get(std::string_view key) {
  // The map's std::less<> comparator lets find() take the string_view directly, without building a
  // string for each lookup.
  auto& registry = persists();
  auto it = registry.find(key);
  return it == registry.end() ? nullptr : it->second.get();
}

engine::GameObject* PersistGameObject::GetGm(std::string_view key) {
  PersistGameObject* persist = Get(key);
  return persist ? &persist->gameObject() : nullptr;
}

void PersistGameObject::ResetRegistry() { persists().clear(); }

void PersistGameObject::Test() { engine::Debug::Log("key " + key()); }

void PersistGameObject::Awake() {
  auto& registry = persists();
  const std::string& k = key();
  auto it = registry.find(k);
  // Destroying an object leaves its entry in the map, so finding the key is not enough: the
  // reference must still be alive. A dead entry falls through and is overwritten by
  // insert_or_assign below.
  if (it != registry.end() && it->second) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  // Registration comes before the handlers are told, so a handler that calls Get with this key
  // already receives this component.
  registry.insert_or_assign(k, engine::Ref<PersistGameObject>(this));
  const std::vector<IOnPersistInitHandler*> handlers =
      gameObject().GetComponentsInChildren<IOnPersistInitHandler>(true);
  for (IOnPersistInitHandler* handler : handlers) {
    // The try block sits inside the loop, so a handler that throws a std::exception is logged and
    // the next one is still told.
    try {
      handler->OnPersistInit(*this);
    } catch (const std::exception& error) {
      engine::Debug::LogException(error, dynamic_cast<engine::Object*>(handler));
    }
  }
}
