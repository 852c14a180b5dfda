// PersistGameObject: keeps its object across scene loads, one per key. At creation the first
// object of a key registers and tells every IOnPersistInitHandler below it once (inactive ones
// included, hierarchy order); a later one with a live key destroys itself silently, a key whose
// object died is taken over. Main thread. Shown by persist/tests/persist_game_object_test.cpp.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"

class PersistGameObject : public engine::Behaviour {
 public:
  class IOnPersistInitHandler {
   public:
    virtual ~IOnPersistInitHandler() = default;
    virtual void OnPersistInit(PersistGameObject& persist) = 0;
  };

  std::string _key;  // registry key; empty: the object's name, taken on first read

  // The key; while `_key` is empty it takes the object's current name and keeps it.
  const std::string& key();
  void SetKey(std::string_view value) { _key = value; }

  // The component registered under `key`; none when never registered or destroyed.
  static PersistGameObject* Get(std::string_view key);
  static engine::GameObject* GetGm(std::string_view key);
  // Forgets every entry (the engine's reset between runs and tests).
  static void ResetRegistry();

  // Logs "key " followed by the key.
  void Test();

 protected:
  void Awake() override;

 private:
  static std::map<std::string, engine::Ref<PersistGameObject>, std::less<>>& persists();
};
