// Test components of the checkpoint tests: a react object and an activator that write their
// calls into a journal, registered under the names the test scene "Room" uses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/reflect/type_registry.h"
#include "quest/checkpoints/abstract_checkpoint_react_object.h"
#include "services/general/iactivator.h"

namespace checkpoint_test {

inline std::vector<std::string> journal;

class ReactProbe final : public AbstractCheckpointReactObject {
 public:
  std::string label;
  void Init() override { journal.push_back(label + " Init"); }
  void Release() override {}

 protected:
  void Check() override {}
  void OnInit() override {}
};

class ActivatorProbe final : public engine::Behaviour, public IActivator {
 public:
  std::string label;
  void Init() override { journal.push_back(label + " Init"); }
  void Release() override { journal.push_back(label + " Release"); }
  void RefreshSelf() override { journal.push_back(label + " RefreshSelf"); }
};

inline void RegisterProbes(engine::TypeRegistry& registry) {
  registry.Add<ReactProbe>("ReactProbe").Field("label", &ReactProbe::label);
  registry.Add<ActivatorProbe>("ActivatorProbe").Field("label", &ActivatorProbe::label);
}

}  // namespace checkpoint_test
