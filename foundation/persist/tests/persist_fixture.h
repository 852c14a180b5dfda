// Test components for the persistence tests: a handler and a receiver that write into a
// journal, registered for scene data next to the foundation's own components.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect/type_registry.h"
#include "foundation/persist/forced_awake_receiver.h"
#include "foundation/persist/persist_game_object.h"
#include "foundation/register_foundation.h"

namespace persist_test {

inline std::vector<std::string> journal;

class InitHandler : public engine::Behaviour, public PersistGameObject::IOnPersistInitHandler {
 public:
  std::string label;
  bool fail = false;
  void OnPersistInit(PersistGameObject& persist) override {
    journal.push_back(label + ".OnPersistInit " + persist.key());
    if (fail) throw std::runtime_error("handler broke");
  }

 protected:
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
};

class Receiver : public engine::Behaviour, public IForcedAwakeReceiver {
 public:
  std::string label;
  void ForcedAwake() override { journal.push_back(label + ".ForcedAwake"); }
};

inline void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterFoundationComponents(registry);
  registry.Add<InitHandler>("InitHandler").Field("label", &InitHandler::label);
  registry.Add<Receiver>("Receiver").Field("label", &Receiver::label);
}

}  // namespace persist_test
