// CheckStatesContainer: the check-state definitions of one scene (name, default value, offered
// values), placed once in a scene that uses check-states. `local()` is the active scene's
// container: cached with the scene's name and searched again (first one on an active object of
// the loaded scenes) when the name changed or the cached one is gone. `infosDict()` is built
// from `infosList` on first use and kept; a duplicate name is logged and the first one kept.
// Shown by tests/check_states_container_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "quest/activators/sqm_mono_behaviour.h"

struct CheckStateInfo {
  std::string name;                        // the check-state's key
  std::string defValue;                    // its value until one is written
  std::vector<std::string> posibleValues;  // values offered by the developer tools; not checked
};

class CheckStatesContainer final : public SqmMonoBehaviour {
 public:
  using InfoMap = std::map<std::string, CheckStateInfo, std::less<>>;

  std::vector<CheckStateInfo> infosList;  // the definitions, names unique

  static CheckStatesContainer* local();
  const InfoMap& infosDict();
  // Logs `local()` ("Null" when the active scene has none).
  void CheckSome();

  static void ResetStatics();

 private:
  std::optional<InfoMap> infosDict_;

  static inline std::string localSceneName_;
  static inline engine::Ref<CheckStatesContainer> local_;
};
